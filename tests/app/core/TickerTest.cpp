#include <gtest/gtest.h>

#include <vector>

#include "app/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace {
struct Tick : platform::Object {
  std::vector<platform::Value> dts;
  void onTick(app::Payload& p) { dts.push_back(p.values().at("dt")); }
};

class TickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Clock::instance().setVirtual(true);
    platform::Single<app::Ticker>::reset();
    ticker = app::Ticker::getInstance();
    ticker->init(*view);
    ticker->addListener(&Tick::onTick, &sub);
  }
  void TearDown() override { platform::Single<app::Ticker>::reset(); }
  void frame(double ms) {
    platform::Clock::instance().advance(ms);
    platform::FrameLoop::instance().runFrame();
  }
  std::shared_ptr<platform::Sprite> view = platform::make<platform::Sprite>();  // off the tree
  std::shared_ptr<app::Ticker> ticker;
  Tick sub;
};
}  // namespace

TEST_F(TickerTest, DtIsWholeUnsignedMillisecondsBetweenFrames) {
  frame(41.667);
  frame(41.667);
  frame(0);
  frame(1000);
  ASSERT_EQ(sub.dts.size(), 4u);
  uint64_t total = 0;
  for (auto& dt : sub.dts) {
    ASSERT_TRUE(dt.is_number_unsigned()) << dt;
    total += dt.get<uint64_t>();
  }
  EXPECT_EQ(sub.dts[2].get<uint64_t>(), 0u);
  EXPECT_EQ(sub.dts[3].get<uint64_t>(), 1000u);
  // Whole milliseconds of a monotonic clock: nothing is lost or counted twice.
  EXPECT_NEAR(double(total), 41.667 * 2 + 1000, 1.0);
}

TEST_F(TickerTest, PauseSkipsBroadcastsButKeepsMeasuring) {
  frame(40);
  ticker->setPaused(true);
  frame(40);
  frame(40);
  EXPECT_EQ(sub.dts.size(), 1u);
  ticker->setPaused(false);
  frame(25);
  ASSERT_EQ(sub.dts.size(), 2u);
  // The first tick after the pause carries only the time since the last frame.
  EXPECT_EQ(sub.dts[1].get<uint64_t>(), 25u);
}

TEST_F(TickerTest, InitAgainFollowsTheNewViewOnly) {
  auto other = platform::make<platform::Sprite>();
  ticker->init(*other);
  frame(40);
  EXPECT_EQ(sub.dts.size(), 1u);  // one tick a frame, not one per view ever given
}
