/*
 * Runs particle systems frame by frame on a test stage and checks pooling, emission, stopping and
 * restarting from the outside. Most tests build a system with make(), which also puts it on the
 * stage, since a detached system is not stepped. After start(), frames() or waitMs() lets virtual
 * time pass, and the test reads back the live list, the pool count and the child views. Spreads in
 * angle, life, scale and interval are random draws, so those checks use ranges, while tests that
 * need exact values set the variances to zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "app/AppTest.h"
#include "app/effect/IParticleView.h"
#include "app/effect/ParticleSystem.h"
#include "platform/core/Clock.h"
#include "platform/render/Renderer.h"
#include "support/AssetContract.h"

using app::effect::ParticleSystem;
using platform::Value;

namespace {
// A view that counts the pool's resets; with `fail` its reset throws.
struct CountingView : platform::Sprite, app::effect::IParticleView {
  // One counter for all views of the process, so a test that reads it must zero it first.
  static inline int resets = 0;
  bool fail = false;
  void reset() override {
    ++resets;
    // The count goes up before the throw, so a failing reset is counted like a good one.
    if (fail) throw std::runtime_error("broken view");
  }
};

class ParticleSystemTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // A fixed seed after the base set-up makes each test draw the same random sequence on every
    // run.
    platform::Random::instance().seed(7);
  }
  // The returned pointer keeps the system alive after it has left the stage, so a test can still
  // read its state then. Without settings the defaults apply.
  std::shared_ptr<ParticleSystem> make(const std::string& item, Value settings = Value::object()) {
    auto ps = platform::make<ParticleSystem>(item, settings);
    stage().addChild(ps);
    return ps;
  }
  // Pooled views stay children but hidden, so while a system runs this number has to match
  // liveCount().
  static int visibleChildren(const ParticleSystem& ps) {
    int n = 0;
    for (auto& c : ps.children()) n += c->visible() ? 1 : 0;
    return n;
  }
  // Frames until the system leaves the stage (or the limit); the virtual ms it took.
  double runUntilGone(const ParticleSystem& ps, double limitMs = 20000) {
    // Reaching the limit is no failure here: the loop just ends, and the caller has to check
    // parent() to tell a removed system from a stuck one. Time passes in whole frames, so the
    // result can exceed the true end by up to a frame.
    const double t0 = platform::Clock::instance().now();
    while (ps.parent() && platform::Clock::instance().now() - t0 < limitMs) frames(1);
    return platform::Clock::instance().now() - t0;
  }
};
}  // namespace

TEST_F(ParticleSystemTest, TheTexturesHaveTheirFrames) {
  EXPECT_TRUE(AssetContract("effect::Bubble").check());
  EXPECT_TRUE(AssetContract("effect::Spark").check());
  // The random frame test below expects frames 1 to 4 of this item to turn up.
  EXPECT_TRUE(AssetContract("effect::Star").totalFrames(4).check());
}

TEST_F(ParticleSystemTest, BuildsItsWholePoolUpFrontAndWaitsForStart) {
  auto ps = make("effect::Bubble", {{"maxParticles", 20}});
  ASSERT_EQ(ps->numChildren(), 20);
  for (auto& c : ps->children()) {
    EXPECT_FALSE(c->visible());
    EXPECT_TRUE(c->cacheAsBitmap());
  }
  EXPECT_FALSE(ps->mouseEnabled);
  EXPECT_FALSE(ps->mouseChildren);
  EXPECT_FALSE(ps->isStarting);
  // The system is already on the stage, so half a second of frames shows that being stepped alone
  // emits nothing.
  waitMs(500);
  EXPECT_EQ(ps->liveCount(), 0u);
  EXPECT_EQ(visibleChildren(*ps), 0);
}

TEST_F(ParticleSystemTest, TooManyStartParticlesBecomeSixTenthsOfTheMost) {
  struct Case {
    double start, max;
    // A start count equal to or above the maximum is replaced by 0.6 of the maximum: 50 of 50 and
    // 80 of 50 both give 30, and 7 of 7 gives 4.2, kept as 4. One below the maximum, as 49 of 50,
    // stays as it is.
    int expected;
  } cases[] = {{50, 50, 30}, {80, 50, 30}, {49, 50, 49}, {5, 7, 5}, {7, 7, 4}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.start);
    auto ps = make("effect::Spark", {{"startParticles", c.start}, {"maxParticles", c.max}});
    // The corrected number is already in the config before start().
    EXPECT_EQ(ps->config().number("startParticles"), c.expected);
    ps->start();
    EXPECT_EQ(int(ps->liveCount()), c.expected);
    // Stopping at once takes the system off the stage, so the next case does not run beside it.
    ps->stop(true);
  }
}

TEST_F(ParticleSystemTest, WithTheDefaultsParticlesRiseWithinTheirSpreadAndLiveAboutFiveSeconds) {
  auto ps = make("effect::Bubble", {{"emitter", {{"x", 600}, {"y", 900}}}});
  ps->start();
  ASSERT_EQ(ps->liveCount(), 10u);
  EXPECT_TRUE(ps->isStarting);
  for (auto& p : ps->live()) {
    // y grows downwards, so -90 degrees is straight up and the allowed spread is 15 degrees to
    // each side.
    const double deg = std::atan2(p->speedY(), p->speedX()) * 180 / std::numbers::pi;
    EXPECT_GE(deg, -105);
    EXPECT_LE(deg, -75);
    EXPECT_NEAR(std::hypot(p->speedX(), p->speedY()), 100, 1e-9);
    EXPECT_GE(p->life(), 4650);
    EXPECT_LE(p->life(), 5350);
    // The default x variance is 10 in all, thus at most 5 to either side of the emitter.
    EXPECT_LE(std::abs(p->view()->x() - 600), 5);
    EXPECT_LE(std::abs(p->view()->y() - 900), 1);
    EXPECT_DOUBLE_EQ(p->view()->alpha(), 0.8);
    EXPECT_TRUE(p->view()->visible());
  }
  // The pool and the live list always hold every view between them.
  size_t most = 0;
  // Eight seconds at 24 frames a second outlast the longest life of 5350 ms, so the loop also
  // covers particles dying and their views going back to the pool.
  for (int i = 0; i < 24 * 8; ++i) {
    frames(1);
    ASSERT_EQ(ps->liveCount() + ps->poolCount(), 50u);
    ASSERT_EQ(ps->numChildren(), 50);
    ASSERT_EQ(visibleChildren(*ps), int(ps->liveCount()));
    // The peak is kept because deaths lower the count again. No particle dies before 4650 ms, and
    // by then even one emission per 125 ms comes to about 37 on top of the first ten.
    most = std::max(most, ps->liveCount());
    for (auto& p : ps->live()) ASSERT_LE(p->lived(), p->life());
  }
  EXPECT_GE(ps->liveCount(), 10u);
  EXPECT_GT(most, 30u);  // one emission every 75 to 125 ms on top of the first ten
  EXPECT_LE(most, 50u);
}

TEST_F(ParticleSystemTest, EndScaleTwoReachesScaleTwoAtTheEndOfTheLife) {
  // The huge create interval keeps further emissions out of the 1000 ms this test watches, and
  // without life variance the end comes at a known time.
  auto ps = make("effect::Spark", {{"endScale", 2}, {"startParticles", 1}, {"maxParticles", 2}, {"lifespanVariance", 0},
                                   {"lifespan", 1000}, {"createInterval", 100000}, {"createVars", 0}});
  ps->start(0);
  // The raw pointer holds through the loop below: a particle whose lived() has just reached life()
  // is not over yet, that takes one more tick.
  auto* first = ps->live().front().get();
  auto view = first->view();
  while (first->lived() < first->life()) frames(1);
  EXPECT_DOUBLE_EQ(view->scaleX(), 2);
  EXPECT_DOUBLE_EQ(view->scaleY(), 2);
}

TEST_F(ParticleSystemTest, AnEmptyEndScaleKeepsTheStartScale) {
  // A variance of 1 around 1.5 gives start scales from 1.0 to 2.0.
  auto ps = make("effect::Spark", {{"endScale", ""}, {"startScale", 1.5}, {"startScaleVars", 1}});
  ps->start();
  std::vector<std::pair<platform::DisplayObject*, double>> born;
  for (auto& p : ps->live()) born.emplace_back(p->view().get(), p->scale());
  // Two seconds are shorter than the shortest default life of 4650 ms, so no view is handed out
  // again with another scale and the remembered pairs still match.
  waitMs(2000);
  for (auto& [v, s] : born) {
    EXPECT_GE(s, 1.0);
    EXPECT_LE(s, 2.0);
    EXPECT_DOUBLE_EQ(v->scaleX(), s);
  }
}

TEST_F(ParticleSystemTest, ADurationOfNothingKeepsTheStartParticlesAndNeverStops) {
  auto ps = make("effect::Bubble", {{"lifespan", 800}, {"lifespanVariance", 0}});
  ps->start(0);
  // `before` is the count of the previous frame: when it was short of ten, this frame must have
  // filled it up again.
  size_t before = ps->liveCount(), died = 0;
  for (int i = 0; i < 24 * 10; ++i) {
    frames(1);
    // Nothing more is emitted, and the dead of one frame are replaced in the next.
    ASSERT_LE(ps->liveCount(), 10u);
    if (before < 10) {
      ASSERT_EQ(ps->liveCount(), 10u);
    }
    // Counts frames with a gap, not dead particles. Equal lives make the ten die together, so each
    // generation adds about one.
    died += ps->liveCount() < 10 ? 1 : 0;
    before = ps->liveCount();
  }
  EXPECT_GE(died, 10u);  // the 800 ms lives came and went
  EXPECT_FALSE(ps->isStopped());
  EXPECT_TRUE(ps->attached());
  EXPECT_EQ(ps->parent(), &stage());
}

TEST_F(ParticleSystemTest, APositiveDurationEndsEmissionAndTheSystemRemovesItselfAfterItsLastParticle) {
  auto ps = make("effect::Bubble", {{"lifespan", 1000}, {"lifespanVariance", 0}});
  ps->start(1500);
  // 1400 ms and then 1600 ms lie on either side of the 1500 ms duration.
  waitMs(1400);
  EXPECT_FALSE(ps->isStopped());
  waitMs(200);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_GT(ps->liveCount(), 0u);
  EXPECT_EQ(ps->parent(), &stage());
  const size_t at = ps->liveCount();
  frames(3);
  EXPECT_LE(ps->liveCount(), at);  // no more emission
  const double took = runUntilGone(*ps);
  // The last emission came before the stop, so nothing can outlive it by more than the 1000 ms
  // life; the rest is room for whole frames.
  EXPECT_LE(took, 1100);  // the last particle's life
  EXPECT_EQ(ps->parent(), nullptr);
  // Finishing also takes the views out of the system, not only the system off the stage.
  EXPECT_EQ(ps->numChildren(), 0);
  EXPECT_TRUE(ps->isFinished());
  EXPECT_FALSE(ps->attached());
}

TEST_F(ParticleSystemTest, WhilePausedParticlesMoveAndDieAndAStoppedSystemWaitsForThePauseToLift) {
  auto ps = make("effect::Bubble", {{"lifespan", 1000}, {"lifespanVariance", 0}});
  ps->start();
  waitMs(500);
  ps->pause(true);
  const size_t n = ps->liveCount();
  // At 500 ms of a 1000 ms life, two more frames cannot kill this particle, so the raw pointer
  // stays usable for the check.
  auto* p = ps->live().back().get();
  const double y = p->view()->y();
  frames(2);
  EXPECT_LT(p->view()->y(), y);  // still moving
  EXPECT_LE(ps->liveCount(), n);  // nothing new
  ps->stop();
  // Longer than a whole life, so everything alive at the stop is gone while the pause still holds
  // the system on the stage.
  waitMs(1500);
  EXPECT_EQ(ps->liveCount(), 0u);  // all died meanwhile
  EXPECT_EQ(ps->parent(), &stage());
  EXPECT_FALSE(ps->isFinished());
  ps->pause(false);
  // The end is noticed in a step, so one frame has to run after the pause lifts.
  frames(1);
  EXPECT_TRUE(ps->isFinished());
  EXPECT_EQ(ps->parent(), nullptr);
}

TEST_F(ParticleSystemTest, StoppingAtOnceTakesEverythingAwayAndAStoppedSystemStartsAgain) {
  auto ps = make("effect::Bubble");
  ps->start();
  waitMs(300);
  ps->stop();
  // Two frames are too short for the particles to die, so the system is stopped but not finished.
  // Only in that state does start() resume and keep the elapsed time.
  frames(2);
  ASSERT_FALSE(ps->isFinished());
  const double elapsed = ps->elapsed();
  ps->start(2000);  // back to emitting; nothing else changes
  EXPECT_FALSE(ps->isStopped());
  frames(1);
  EXPECT_GT(ps->elapsed(), elapsed);  // not restarted from nothing
  ps->stop(true);
  EXPECT_TRUE(ps->isFinished());
  EXPECT_EQ(ps->parent(), nullptr);
  EXPECT_EQ(ps->numChildren(), 0);
  EXPECT_EQ(ps->liveCount(), 0u);
  // The live views went back to the pool, which keeps all 50 although none is a child any more.
  EXPECT_EQ(ps->poolCount(), 50u);
  frames(3);  // detached: nothing steps
  EXPECT_EQ(ps->liveCount(), 0u);
}

TEST_F(ParticleSystemTest, AFinishedSystemStartedAgainPutsItsViewsBackAndStartsAfresh) {
  auto ps = make("effect::Bubble");
  ps->start();
  waitMs(300);
  ps->stop(true);
  // Unlike a merely stopped system, a finished one starts from zero: views become children again,
  // the first ten are emitted and elapsed() is 0, all before it is on a stage.
  ps->start();
  EXPECT_FALSE(ps->isFinished());
  EXPECT_EQ(ps->numChildren(), 50);
  EXPECT_EQ(ps->liveCount(), 10u);
  EXPECT_EQ(ps->elapsed(), 0);
  // start() does not bring back the parent, so the system must be added again to be stepped.
  stage().addChild(ps);
  waitMs(500);
  EXPECT_GT(ps->liveCount(), 10u);
}

TEST_F(ParticleSystemTest, AParticleFallingPastMaxYEndsAtOnceWithoutFading) {
  // Angle 90 points down. From y 0 at 300 a second the bound at 120 is reached after about 400 ms,
  // far within the life, and the long fade would show in the alpha if it were used.
  auto ps = make("effect::Spark", {{"emitAngle", 90}, {"emitAngleVariance", 0}, {"speed", 300}, {"gravity", {{"y", 0}}},
                                   {"maxY", "120"}, {"fadeOut", 2000}, {"emitterVariance", {{"x", 0}, {"y", 0}}}});
  ps->start();
  for (int i = 0; i < 24 * 3; ++i) {
    frames(1);
    for (auto& p : ps->live()) {
      ASSERT_LE(p->view()->y(), 120);  // one past it is gone the same frame
      ASSERT_DOUBLE_EQ(p->view()->alpha(), 0.8 + 0.2 * p->lived() / p->life());  // never fading
    }
  }
  EXPECT_GT(ps->liveCount(), 0u);
}

TEST_F(ParticleSystemTest, RandomFrameShowsAFrameOfTheItemForEachParticle) {
  // 40 is below the maximum of 50 and so is not cut, and that many draws make it very unlikely
  // that one of four frames is missed.
  auto ps = make("effect::Star", {{"randomFrame", true}, {"startParticles", 40}, {"maxParticles", 50}});
  ps->start();
  std::set<int> seen;
  for (auto& p : ps->live()) {
    auto* clip = dynamic_cast<platform::MovieClip*>(p->view().get());
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isPlaying());
    seen.insert(clip->currentFrame());
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  // Without it every particle stops on frame 1.
  auto plain = make("effect::Star");
  // Parking the pooled clips on frame 3 first proves that starting puts them on frame 1, rather
  // than finding them there.
  for (auto& c : plain->children()) dynamic_cast<platform::MovieClip&>(*c).gotoAndStop(3);
  plain->start();
  for (auto& p : plain->live()) EXPECT_EQ(dynamic_cast<platform::MovieClip&>(*p->view()).currentFrame(), 1);
}

TEST_F(ParticleSystemTest, EachHandOutResetsAViewThatAsksAndAFailingResetIsIgnored) {
  CountingView::resets = 0;
  int made = 0;
  auto ps = platform::make<ParticleSystem>(
      [&made]() -> platform::DisplayObjectPtr {
        auto v = platform::make<CountingView>();
        // Counting from 0, the views 1, 3 and 5 throw in reset() and the others do not.
        v->fail = made++ % 2 == 1;
        return v;
      },
      Value{{"maxParticles", 6}, {"startParticles", 4}});
  stage().addChild(ps);
  EXPECT_EQ(made, 6);
  ps->start();
  EXPECT_EQ(CountingView::resets, 4);
  // A throwing reset does not cost the particle: all four are live.
  EXPECT_EQ(ps->liveCount(), 4u);
  waitMs(1000);
  EXPECT_EQ(made, 6);  // emission never makes a view
  // Emission has handed out the remaining two views by now. None can have come back within a
  // second, so the count stops at one reset per view.
  EXPECT_EQ(CountingView::resets, 6);
}

TEST_F(ParticleSystemTest, TheEmitterMovesLaterEmissions) {
  // With no speed, gravity or spread, a particle stays exactly where it was born, which is why
  // positions can be compared with ==.
  auto ps = make("effect::Spark", {{"emitterVariance", {{"x", 0}, {"y", 0}}}, {"speed", 0}, {"gravity", {{"y", 0}}}});
  ps->start();
  // Moved after the first ten were born at 0,0; they must stay there, and only later ones appear
  // at the new place.
  ps->emitter({500, 250});
  waitMs(600);
  int moved = 0, stayed = 0;
  for (auto& p : ps->live()) {
    if (p->view()->x() == 500 && p->view()->y() == 250) ++moved;
    else if (p->view()->x() == 0 && p->view()->y() == 0) ++stayed;
  }
  EXPECT_EQ(stayed, 10);
  EXPECT_GT(moved, 0);
  EXPECT_EQ(moved + stayed, int(ps->liveCount()));
}

TEST_F(ParticleSystemTest, AnItemThatCannotBeMadeLeavesAnEmptySystemThatDoesNoHarm) {
  auto ps = make("effect::NoSuchThing");
  EXPECT_TRUE(traced("nothing to emit"));
  EXPECT_EQ(ps->numChildren(), 0);
  ps->start(500);
  EXPECT_EQ(ps->liveCount(), 0u);
  waitMs(700);
  EXPECT_TRUE(ps->isFinished());  // stopped with nothing alive: finished as usual
  // The pool is built up front, so a huge maximum has to be capped or the constructor would try to
  // make a billion views.
  auto huge = make("effect::Spark", {{"maxParticles", 1e9}, {"startParticles", 1}});
  EXPECT_EQ(huge->numChildren(), ParticleSystem::POOL_LIMIT);
}

// A picture for people to look at (written to shots/ in the working folder).
TEST_F(ParticleSystemTest, ShotOfTwoEmittersRunning) {
  std::filesystem::create_directories("shots");
  auto bg = platform::make<platform::Sprite>();
  bg->graphics.beginFill(0x1d3557);
  bg->graphics.drawRect(0, 0, 1920, 1080);
  bg->graphics.endFill();
  // Added before the two systems, so it lies beneath them.
  stage().addChild(bg);
  auto bubbles = make("effect::Bubble", {{"emitter", {{"x", 600}, {"y", 1000}}}, {"emitterVariance", {{"x", 300}, {"y", 10}}},
                                         {"speed", 160}, {"gravity", {{"y", -20}}}, {"startScale", 1.2}, {"startScaleVars", 1},
                                         {"endScale", 0.4}, {"fadeOut", 600}});
  auto stars = make("effect::Star", {{"emitter", {{"x", 1350}, {"y", 700}}}, {"emitAngleVariance", 120}, {"speed", 420},
                                     {"gravity", {{"y", 500}}}, {"lifespan", 1600}, {"randomFrame", true},
                                     {"startAlpha", 1}, {"endAlpha", 0.3}, {"endScale", 1.6}, {"createInterval", 40},
                                     {"createVars", 20}, {"maxY", "1080"}});
  bubbles->start();
  stars->start();
  waitMs(2500);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-particles.png"));
}
