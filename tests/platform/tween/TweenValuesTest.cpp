// Values a tween writes over time: to, from, fromTo, delays, relative ends, repeats and yoyo.
#include <vector>

#include "TweenFixture.h"

using namespace platform;

namespace {

struct Sample {
  double atMs;  // since the tween was made
  double x;
};

// Runs frames of 10 ms and checks x at each sample time.
void expectTrack(ValueObject& v, const std::vector<Sample>& samples, const char* what) {
  double t = 0;
  for (const auto& s : samples) {
    while (t < s.atMs) {
      Clock::instance().advance(10);
      FrameLoop::instance().runFrame();
      t += 10;
    }
    EXPECT_NEAR(v["x"], s.x, 1e-9) << what << " at " << s.atMs << " ms";
  }
}

}  // namespace

TEST_F(TweenFixture, ToMovesWithTheEaseAndEndsExactly) {
  auto s = make<Sprite>();
  s->setX(10);
  s->setAlpha(1);
  auto t = Tweens::to(s, 1, {{"x", 110}, {"alpha", 0}});  // default ease: quadratic out
  frame(500);
  EXPECT_NEAR(s->x(), 10 + 100 * 0.75, 1e-9);
  EXPECT_NEAR(s->alpha(), 0.25, 1e-9);
  EXPECT_NEAR(t->progress(), 0.5, 1e-12);
  frame(250);
  EXPECT_NEAR(s->x(), 10 + 100 * 0.9375, 1e-9);
  frame(300);  // past the end
  EXPECT_EQ(s->x(), 110);
  EXPECT_EQ(s->alpha(), 0);
  EXPECT_FALSE(t->alive());
  EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenFixture, EaseWithOvershootPassesTheEnd) {
  auto s = make<Sprite>();
  TweenOptions o;
  o.ease = Ease::backOut(1.8);
  Tweens::to(s, 0.6, {{"scaleX", 2}}, o);  // scaleX 1 to 2
  frame(300);
  EXPECT_NEAR(s->scaleX(), 1 + Ease::backOut(1.8)(0.5), 1e-9);
  EXPECT_GT(s->scaleX(), 2);
  frame(300);
  EXPECT_EQ(s->scaleX(), 2);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
  ValueObject v;
  v["x"] = 0;
  int starts = 0, updates = 0;
  auto o = linear();
  o.delay = 0.5;
  o.onStart = [&] { ++starts; };
  o.onUpdate = [&] { ++updates; };
  auto t = Tweens::to(v, 1, {{"x", 100}}, o);
  frame(250);
  v["x"] = 50;  // moved by something else while the tween waits
  frame(240);
  EXPECT_EQ(v["x"], 50);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(t->alive());
  EXPECT_FALSE(t->active());
  frame(10);  // the delay is over: starts from 50
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(v["x"], 50);
  frame(500);
  EXPECT_NEAR(v["x"], 75, 1e-9);
  frame(500);
  EXPECT_EQ(v["x"], 100);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(updates, 3);
}

TEST_F(TweenFixture, ToWithoutDelayReadsTheStartAtOnce) {
  ValueObject v;
  v["x"] = 0;
  Tweens::to(v, 1, {{"x", 100}}, linear());
  v["x"] = 40;  // too late: the tween already knows it starts at 0
  frame(500);
  EXPECT_NEAR(v["x"], 50, 1e-9);
}

TEST_F(TweenFixture, FromWritesAtOnceAndReturnsToThePresentValue) {
  auto s = make<Sprite>();
  s->setY(300);
  auto o = linear();
  o.delay = 0.2;
  Tweens::from(s, 1, {{"y", -200}, {"alpha", 0}}, o);
  EXPECT_EQ(s->y(), -200);  // before any frame, even with a delay
  EXPECT_EQ(s->alpha(), 0);
  frame(200);
  EXPECT_EQ(s->y(), -200);
  frame(500);
  EXPECT_NEAR(s->y(), 50, 1e-9);
  EXPECT_NEAR(s->alpha(), 0.5, 1e-9);
  frame(500);
  EXPECT_EQ(s->y(), 300);
  EXPECT_EQ(s->alpha(), 1);
}

TEST_F(TweenFixture, FromToWritesItsStartAtOnce) {
  ValueObject v;
  v["angle"] = 5;
  v["r"] = 1;
  auto o = linear();
  o.delay = 0.1;
  // "r" has no start given: it is read when the tween starts.
  Tweens::fromTo(v, 1, {{"angle", 0}}, {{"angle", 2 * 3.14159}, {"r", 3}}, o);
  EXPECT_EQ(v["angle"], 0);
  v["r"] = 2;
  frame(100);
  frame(500);
  EXPECT_NEAR(v["angle"], 3.14159, 1e-9);
  EXPECT_NEAR(v["r"], 2.5, 1e-9);
}

TEST_F(TweenFixture, RelativeEndsAddToTheStart) {
  auto s = make<Sprite>();
  s->setX(30);
  s->setRotation(45);
  Tweens::to(s, 1, {TweenProp::by("x", -20), {"rotation", 45 + 720}}, linear());
  frame(125);
  // Two full turns: the tween keeps its own count of the angle, not the wrapped field.
  EXPECT_NEAR(s->rotation(), 135, 1e-9);
  frame(500);
  EXPECT_NEAR(s->x(), 30 - 12.5, 1e-9);
  frame(375);
  EXPECT_EQ(s->x(), 10);
  EXPECT_NEAR(s->rotation(), 45, 1e-9);
}

TEST_F(TweenFixture, RepeatsYoyoAndRepeatDelays) {
  struct Case {
    const char* what;
    int repeat;
    double repeatDelay;
    bool yoyo;
    std::vector<Sample> samples;
    bool completes;
  };
  // x from 0 to 100 over 100 ms, linear.
  const std::vector<Case> cases = {
      {"three legs of a shake", 2, 0, true, {{50, 50}, {100, 100}, {150, 50}, {200, 0}, {250, 50}, {300, 100}}, true},
      {"there and back", 1, 0, true, {{150, 50}, {200, 0}, {400, 0}}, true},
      {"restarts from the start", 1, 0, false, {{90, 90}, {110, 10}, {200, 100}, {300, 100}}, true},
      {"rests at the end between repeats", -1, 0.05, false,
       {{100, 100}, {140, 100}, {160, 10}, {250, 100}, {310, 10}, {1510, 10}}, false},
      {"yoyo rests at each turn", 1, 0.05, true, {{100, 100}, {150, 100}, {200, 50}, {250, 0}}, true},
  };
  for (const auto& c : cases) {
    ValueObject v;
    v["x"] = 0;
    int completes = 0;
    auto o = linear();
    o.repeat = c.repeat;
    o.repeatDelay = c.repeatDelay;
    o.yoyo = c.yoyo;
    o.onComplete = [&] { ++completes; };
    auto t = Tweens::to(v, 0.1, {{"x", 100}}, o);
    expectTrack(v, c.samples, c.what);
    frames(60, 10);
    EXPECT_EQ(completes, c.completes ? 1 : 0) << c.what;
    EXPECT_EQ(t->alive(), !c.completes) << c.what;
    t->kill();
  }
}

TEST_F(TweenFixture, YoyoRunsTheEaseBackwards) {
  ValueObject v;
  v["x"] = 0;
  TweenOptions o;
  o.ease = Ease::quadIn();
  o.repeat = 1;
  o.yoyo = true;
  Tweens::to(v, 1, {{"x", 100}}, o);
  frame(1250);  // a quarter into the way back: the curve seen in reverse
  EXPECT_NEAR(v["x"], 100 * 0.75 * 0.75, 1e-9);
}

TEST_F(TweenFixture, ZeroLengthTweenSetsItsValueOnTheNextFrame) {
  ValueObject v;
  v["x"] = 0;
  int done = 0;
  TweenOptions o;
  o.onComplete = [&] { ++done; };
  Tweens::to(v, 0, {{"x", 7}}, o);
  EXPECT_EQ(done, 0);
  frame(1);
  EXPECT_EQ(v["x"], 7);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, MissingPropertyIsTracedAndTheOthersRun) {
  auto s = make<Sprite>();
  Tweens::to(s, 1, {{"noSuchThing", 3}, {"x", 100}}, linear());
  EXPECT_TRUE(traced("noSuchThing"));
  frame(500);
  EXPECT_NEAR(s->x(), 50, 1e-9);
}

TEST_F(TweenFixture, TweenMadeMidFrameCountsFromThatMoment) {
  ValueObject a, b;
  a["x"] = 0;
  b["x"] = 0;
  Tweens::to(a, 0.1, {{"x", 100}}, linear());
  frame(30);
  Clock::instance().advance(5);  // between frames
  Tweens::to(b, 0.1, {{"x", 100}}, linear());
  frame(45);
  EXPECT_NEAR(a["x"], 80, 1e-9);
  EXPECT_NEAR(b["x"], 45, 1e-9);
}
