// Sequences of tweens and calls on one time line.
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Timeline.h"

using namespace platform;

// Drives time lines frame by frame and checks values at known moments. Legs are appended to a
// cursor that offsets and absolute times can shift, and each leg reads its start value when it
// begins, not when it is added. Frame lengths are in milliseconds, durations in seconds.
TEST_F(TweenFixture, TimelineLegsFollowOneAnotherAndStartWhereTheLastEnded) {
  auto light = make<Sprite>();
  light->setAlpha(0);
  std::vector<std::string> log;
  auto tl = Timeline::create();
  tl->to(light, 0.3, {{"alpha", 1}}, linear())
      .to(light, 0.3, {{"alpha", 0}}, linear())
      .call([&] { log.push_back("flash over"); })
      .onComplete([&] { log.push_back("complete"); });
  EXPECT_DOUBLE_EQ(tl->duration(), 0.6);
  frame(150);
  EXPECT_NEAR(light->alpha(), 0.5, 1e-9);
  frame(150);
  EXPECT_EQ(light->alpha(), 1);
  frame(150);
  EXPECT_NEAR(light->alpha(), 0.5, 1e-9);
  EXPECT_TRUE(log.empty());
  frame(150);
  EXPECT_EQ(light->alpha(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"flash over", "complete"}));
  EXPECT_FALSE(tl->alive());
}

TEST_F(TweenFixture, TimelineOffsetsAndAbsoluteTimes) {
  ValueObject v;
  v["a"] = v["b"] = 0;
  std::vector<double> callsAt;
  const double t0 = Clock::instance().now();
  auto tl = Timeline::create();
  tl->to(v, 1, {{"a", 10}}, linear())
      .to(v, 1, {{"b", 10}}, linear(), -0.5)  // overlaps the first by half a second
      .at(0.25)
      .call([&] { callsAt.push_back(Clock::instance().now() - t0); })
      .call([&] { callsAt.push_back(Clock::instance().now() - t0); }, 0.25);  // after the end
  // The first leg fills 0 to 1 and the second 0.5 to 1.5. The last call sits 0.25 past that end,
  // at 1.75, and so sets the length.
  EXPECT_DOUBLE_EQ(tl->duration(), 1.75);
  frames(8, 100);  // 800 ms
  EXPECT_NEAR(v["a"], 8, 1e-9);
  // At 800 ms the second leg is 0.3 s in, so b is 3.
  EXPECT_NEAR(v["b"], 3, 1e-9);
  frames(10, 100);
  EXPECT_EQ(v["b"], 10);
  ASSERT_EQ(callsAt.size(), 2u);
  EXPECT_NEAR(callsAt[0], 300, 1e-6);  // the first frame at or after 250 ms
  // 1750 ms falls between two frames, so the call comes with the one at 1800.
  EXPECT_NEAR(callsAt[1], 1800, 1e-6);
}

TEST_F(TweenFixture, TimelineKillAndPause) {
  ValueObject v;
  v["x"] = 0;
  int completes = 0;
  auto tl = Timeline::create();
  tl->to(v, 1, {{"x", 100}}, linear()).onComplete([&] { ++completes; });
  frame(200);
  tl->pause();
  frame(1000);
  EXPECT_NEAR(v["x"], 20, 1e-9);
  // Appended while paused: waits for the resume too.
  tl->to(v, 0.5, {{"x", 0}}, linear());
  tl->resume();
  frame(800);
  // 200 ms before the pause plus 800 after it complete the first leg; the paused second does not
  // count.
  EXPECT_EQ(v["x"], 100);
  frame(250);
  EXPECT_NEAR(v["x"], 50, 1e-9);
  tl->kill();
  // One more second would finish the remaining 250 ms, so a live time line would show here.
  frames(10, 100);
  EXPECT_NEAR(v["x"], 50, 1e-9);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(tl->alive());
}
