// Control of running tweens: overwrite, kill, pause, dead targets, callbacks that change the
// set of tweens while the engine ticks, and delayed calls.
#include <memory>
#include <optional>
#include <vector>

#include "TweenFixture.h"

using namespace platform;

// Steps the clock by fixed frames and checks which tweens stay alive, which values they leave
// behind and which callbacks fire. Tweens live in one shared engine, so a new tween can take
// properties from an older one on the same target, and callbacks can alter the set in mid-tick.
// Most easings are linear, which lets expected values be worked out by hand: elapsed time over
// duration, from the value held when the tween started.
TEST_F(TweenFixture, NewTweenTakesOverOnlyTheSameProperty) {
  auto s = make<Sprite>();
  int firstDone = 0, secondDone = 0;
  auto o = linear();
  o.onComplete = [&] { ++firstDone; };
  auto first = Tweens::to(s, 1, {{"x", 100}, {"y", 100}}, o);
  frame(500);
  auto o2 = linear();
  o2.onComplete = [&] { ++secondDone; };
  auto second = Tweens::to(s, 1, {{"x", -100}}, o2);  // starts from x 50
  EXPECT_FALSE(first->hasProperty("x"));
  EXPECT_TRUE(first->hasProperty("y"));
  frame(500);
  EXPECT_EQ(s->y(), 100);
  // Half of the way from 50 to -100 is -25.
  EXPECT_NEAR(s->x(), -25, 1e-9);
  // Losing x does not end the first tween: y still runs to its end, and completion fires as usual.
  EXPECT_EQ(firstDone, 1);
  frame(500);
  EXPECT_EQ(s->x(), -100);
  EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenFixture, TweenLeftWithNothingToDoIsKilledWithoutCompleting) {
  auto s = make<Sprite>();
  int done = 0;
  TweenOptions o;
  o.onComplete = [&] { ++done; };
  auto first = Tweens::to(s, 1, {{"alpha", 0}}, o);
  frame(100);
  // Alpha was the first tween's only property, so taking it over leaves nothing and kills that
  // tween at once.
  Tweens::to(s, 0.3, {{"alpha", 1}});
  EXPECT_FALSE(first->alive());
  frames(20, 100);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(s->alpha(), 1);
}

TEST_F(TweenFixture, OverwriteWaitsForTheDelayAndCanBeSwitchedOff) {
  ValueObject v;
  v["x"] = 0;
  auto running = Tweens::to(v, 1, {{"x", 100}}, linear());
  auto o = linear();
  o.delay = 0.5;
  auto later = Tweens::to(v, 1, {{"x", 0}}, o);
  frame(250);
  EXPECT_TRUE(running->hasProperty("x"));  // the delayed one has not started yet
  EXPECT_NEAR(v["x"], 25, 1e-9);
  frame(250);
  EXPECT_FALSE(running->alive());
  frame(500);
  EXPECT_NEAR(v["x"], 25, 1e-9);  // from 50 halfway back to 0

  ValueObject w;
  w["x"] = 0;
  w["y"] = 0;
  auto a = Tweens::to(w, 1, {{"x", 100}}, linear());
  auto keep = linear();
  // Without overwrite both tweens write x. They share start, target and duration, so the result
  // does not depend on which writes last.
  keep.overwrite = false;
  auto b = Tweens::to(w, 1, {{"x", 100}, {"y", 10}}, keep);
  EXPECT_TRUE(a->hasProperty("x"));
  frame(1000);
  EXPECT_EQ(w["x"], 100);
  EXPECT_FALSE(a->alive());
  EXPECT_FALSE(b->alive());
}

TEST_F(TweenFixture, KillingLeavesValuesWhereTheyStand) {
  auto s = make<Sprite>();
  auto o = linear();
  auto t = Tweens::to(s, 1, {{"x", 100}, {"y", 100}, {"alpha", 0}}, o);
  auto d = linear();
  d.delay = 2;
  auto waiting = Tweens::to(s, 1, {{"scaleX", 3}}, d);
  frame(250);
  EXPECT_TRUE(Tweens::isTweening(s));
  // Killing by property also reaches tweens still waiting out their delay. The running one loses x
  // but goes on with y and alpha.
  Tweens::killTweensOf(s, {"x", "scaleX"});
  EXPECT_FALSE(waiting->alive());  // its only property went
  frame(250);
  // x stopped at 250 ms with 25, while y went on to 50 at 500 ms.
  EXPECT_NEAR(s->x(), 25, 1e-9);
  EXPECT_NEAR(s->y(), 50, 1e-9);
  t->kill();
  frame(250);
  EXPECT_NEAR(s->y(), 50, 1e-9);
  EXPECT_NEAR(s->alpha(), 0.5, 1e-9);
  EXPECT_FALSE(Tweens::isTweening(s));

  int completes = 0;
  auto c = linear();
  c.onComplete = [&] { ++completes; };
  Tweens::to(s, 1, {{"x", 0}}, c);
  c.delay = 1;
  Tweens::to(s, 1, {{"y", 0}}, c);
  frame(100);
  Tweens::killTweensOf(s);
  EXPECT_FALSE(Tweens::isTweening(s));
  frames(30, 100);
  // The new tween had 100 ms to go from 25 towards 0, which takes off a tenth: 22.5. The delayed
  // one never began, so y is untouched.
  EXPECT_NEAR(s->x(), 22.5, 1e-9);
  EXPECT_NEAR(s->y(), 50, 1e-9);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenFixture, TweensOfADeadTargetAreDroppedSilently) {
  int calls = 0;
  TweenOptions o;
  o.onUpdate = [&] { ++calls; };
  o.onComplete = [&] { ++calls; };
  auto s = make<Sprite>();
  auto t = Tweens::to(s, 1, {{"x", 100}}, o);
  auto held = std::make_unique<ValueObject>();
  Tweens::to(*held, 1, {{"x", 1}}, o);
  frame(100);
  // One update from each of the two tweens; neither has completed.
  EXPECT_EQ(calls, 2);
  // The tween does not keep its target alive, so dropping this pointer destroys the sprite under a
  // running tween.
  s.reset();
  held.reset();
  frame(100);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(t->alive());
  EXPECT_EQ(t->target(), nullptr);
  EXPECT_EQ(Tweens::count(), 0u);

  // A new object in the dead one's place is not taken for it.
  std::optional<ValueObject> slot;
  slot.emplace()["x"] = 0;
  auto old = Tweens::to(*slot, 1, {{"x", 1}});
  slot.reset();
  EXPECT_FALSE(old->alive());
  slot.emplace()["x"] = 0;
  EXPECT_FALSE(Tweens::isTweening(*slot));
  auto fresh = Tweens::to(*slot, 1, {{"x", 10}}, linear());
  frame(500);
  EXPECT_NEAR((*slot)["x"], 5, 1e-9);

  // A null target still returns a tween object, already dead, so callers can use the result
  // without a null check.
  auto none = Tweens::to(static_cast<Object*>(nullptr), 1, {{"x", 1}});
  EXPECT_FALSE(none->alive());
  EXPECT_TRUE(traced("target is missing"));
}

TEST_F(TweenFixture, CallbacksMayKillAndStartTweensWhileTheEngineTicks) {
  ValueObject a, b, c;
  a["x"] = b["x"] = c["x"] = 0;
  // Declared ahead of the callback, which captures them by reference and first runs in frame(),
  // when tb is already set.
  TweenPtr tb, tc;
  auto o = linear();
  o.onUpdate = [&] {
    // Kills a tween later in the list and starts one on a target already done this tick.
    if (tb && tb->alive()) {
      tb->kill();
      // This also kills the tween whose callback is running. The new tween is made after it, or it
      // would be killed too.
      Tweens::killAll();
      tc = Tweens::to(c, 0.1, {{"x", 100}}, linear());
    }
  };
  Tweens::to(a, 1, {{"x", 100}}, o);
  tb = Tweens::to(b, 1, {{"x", 100}}, linear());
  frame(50);
  EXPECT_EQ(b["x"], 0) << "a killed tween is not stepped in the same tick";
  EXPECT_EQ(c["x"], 0) << "a tween made during a tick waits for the next one";
  ASSERT_TRUE(tc);
  frame(50);
  EXPECT_NEAR(c["x"], 50, 1e-9);
  frame(50);
  EXPECT_EQ(c["x"], 100);
}

TEST_F(TweenFixture, CompletionCanChainTheNextLegWithoutSkippingIt) {
  auto light = make<Sprite>();
  light->setAlpha(0);
  std::vector<double> seen;
  auto out = linear();
  out.onUpdate = [&] { seen.push_back(light->alpha()); };
  auto in = linear();
  in.onComplete = [&] {
    // The finished tween no longer counts by the time its completion callback runs, so a chained
    // tween finds the target free.
    EXPECT_FALSE(Tweens::isTweening(light));
    Tweens::to(light, 0.3, {{"alpha", 0}}, out);
  };
  Tweens::to(light, 0.3, {{"alpha", 1}}, in);
  frames(3, 100);
  EXPECT_EQ(light->alpha(), 1);
  EXPECT_TRUE(Tweens::isTweening(light));
  frames(3, 100);
  ASSERT_EQ(seen.size(), 3u);
  // The second leg counts from the tick that ended the first. Its first update comes 100 ms later,
  // a third of the way from 1 to 0.
  EXPECT_NEAR(seen[0], 2.0 / 3, 1e-9);
  EXPECT_EQ(seen[2], 0);
}

TEST_F(TweenFixture, UpdatesEveryFrameAndCompletesOnce) {
  ValueObject v;
  v["x"] = 0;
  int updates = 0, completes = 0;
  TweenOptions o;
  o.onUpdate = [&] { ++updates; };
  o.onComplete = [&] {
    ++completes;
    EXPECT_EQ(v["x"], 1);
  };
  Tweens::to(v, 0.5, {{"x", 1}}, o);
  frames(12, 50);
  // 0.5 s in 50 ms frames gives 10 updates, the last being the completing one; the two extra
  // frames add none.
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, PausedTimeDoesNotCount) {
  ValueObject v;
  v["x"] = 0;
  auto t = Tweens::to(v, 1, {{"x", 100}}, linear());
  frame(200);
  t->pause();
  frame(5000);
  EXPECT_NEAR(v["x"], 20, 1e-9);
  EXPECT_NEAR(t->progress(), 0.2, 1e-12);
  t->resume();
  // 200 ms before the pause plus 300 after it make half of the second, whatever the pause lasted.
  frame(300);
  EXPECT_NEAR(v["x"], 50, 1e-9);
  EXPECT_NEAR(t->totalProgress(), 0.5, 1e-12);
}

TEST_F(TweenFixture, DelayedCallRunsOnceWhenDue) {
  int calls = 0;
  Tweens::delayedCall(1, [&] { ++calls; });
  // Adds 100 so that a wrongly run call could not be mistaken for the other one.
  auto killed = Tweens::delayedCall(0.5, [&] { calls += 100; });
  frame(400);
  killed->kill();
  // Brings the time to 990 ms, just short of due; the next 10 ms reach exactly 1000, which is
  // enough to fire.
  frame(590);
  EXPECT_EQ(calls, 0);
  frame(10);
  EXPECT_EQ(calls, 1);
  frames(10, 500);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::count(), 0u);
}

TEST_F(TweenFixture, TickingByHandWorksWithoutTheFrameLoop) {
  ValueObject v;
  v["x"] = 0;
  Tweens::to(v, 1, {{"x", 10}}, linear());
  // Advancing the clock moves no tween by itself; tick() reads the new time and applies it.
  Clock::instance().advance(500);
  Tweens::tick();
  EXPECT_NEAR(v["x"], 5, 1e-9);
}
