#include <gtest/gtest.h>

#include "app/AppTest.h"
#include "app/Ticker.h"
#include "app/hint/SoundHintController.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/EventLog.h"
#include "platform/core/Single.h"

using app::hint::SoundHintController;

namespace {
constexpr const char* HINT = "FX_HINT_IDLE";

struct Listener : platform::Object {
  int started = 0, completed = 0;
  void onStart() { ++started; }
  void onComplete() { ++completed; }
};

// The stage's presses and moves and the frame clock, as the root sets them up.
class SoundHintTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    app::Ticker::getInstance()->init(stage());
    hint = SoundHintController::getInstance();
    hint->init(&stage());
  }
  static double len(const std::string& id) { return platform::SoundService::instance().lengthMs(id); }
  int plays() const { return soundCount("play", HINT); }
  std::shared_ptr<SoundHintController> hint;
  Listener who;
};
}  // namespace

TEST_F(SoundHintTest, AfterRegisterAloneNoHintPlays) {
  hint->registerHint(HINT, &Listener::onStart, &Listener::onComplete, &who);
  waitMs(12000);
  EXPECT_EQ(plays(), 0);
  EXPECT_FALSE(hint->counting());
}

TEST_F(SoundHintTest, TheHintPlaysAfterEachIdleStretchWithItsCallbacks) {
  ASSERT_GT(len(HINT), 0);
  hint->registerHint(HINT, &Listener::onStart, &Listener::onComplete, &who);
  hint->restart();
  waitMs(4900);
  EXPECT_EQ(plays(), 0);
  waitMs(150);
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(who.started, 1);
  EXPECT_EQ(who.completed, 0);
  EXPECT_FALSE(hint->counting());  // the idle clock waits for the hint to end
  waitMs(len(HINT) + 50);
  EXPECT_EQ(who.completed, 1);
  EXPECT_TRUE(hint->counting());
  // The next idle stretch counts from the end of the hint.
  waitMs(4800);
  EXPECT_EQ(plays(), 1);
  waitMs(300);
  EXPECT_EQ(plays(), 2);
  EXPECT_EQ(who.started, 2);
}

TEST_F(SoundHintTest, APressOrAMoveOnTheStageRestartsTheIdleStretch) {
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {{"move", "move -9999 500 500\n"}, {"press", "down -9999 500 500\nup -9999 500 500\n"},
               {"finger", "down 3 200 200\nup 3 200 200\n"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    hint->registerHint(HINT, {}, {}, 3000);
    hint->restart();
    waitMs(2000);
    script(c.line);
    waitMs(2000);
    EXPECT_EQ(plays(), 0);
    waitMs(1100);
    EXPECT_EQ(plays(), 1);
    hint->clear();
    platform::EventLog::instance().clear();
  }
}

TEST_F(SoundHintTest, AQueuedEffectThatStillPlaysHoldsTheHintBack) {
  auto snd = app::sound::SoundCtrller::getInstance();
  const char* queued = "FX_BOAT_SHOW_UP";
  ASSERT_GT(len(queued), 500);
  hint->registerHint(HINT, &Listener::onStart, &Listener::onComplete, &who, 1000);
  hint->restart();
  waitMs(800);
  snd->showFx(queued, 1, {}, false);
  waitMs(300);
  EXPECT_EQ(plays(), 0);  // due, but waiting in the queue
  EXPECT_EQ(who.started, 0);
  waitMs(len(queued));
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(who.started, 1);
}

TEST_F(SoundHintTest, PauseAndClearLeaveTheHintIdle) {
  hint->registerHint(HINT, &Listener::onStart, &Listener::onComplete, &who, 1000);
  hint->restart();
  hint->pause();
  waitMs(3000);
  EXPECT_EQ(plays(), 0);

  // Paused while it plays: the hint ends with its callback and does not come again.
  hint->restart();
  waitMs(1100);
  ASSERT_EQ(plays(), 1);
  hint->pause();
  waitMs(len(HINT) + 3000);
  EXPECT_EQ(who.completed, 1);
  EXPECT_EQ(plays(), 1);

  // Cleared while it plays: the sound stops, nobody is called, nothing comes again.
  hint->restart();
  waitMs(1100);
  ASSERT_EQ(plays(), 2);
  hint->clear();
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying(HINT));
  waitMs(len(HINT) + 3000);
  EXPECT_EQ(who.completed, 1);
  EXPECT_EQ(plays(), 2);
  // The callbacks are forgotten: a restart plays the sound alone.
  hint->restart();
  waitMs(1100 + len(HINT));
  EXPECT_EQ(plays(), 3);
  EXPECT_EQ(who.started, 2);
}

TEST_F(SoundHintTest, RegisteringAgainStopsTheCountdownAndTheOldHintCallsOnlyItsOwn) {
  Listener other;
  hint->registerHint(HINT, &Listener::onStart, &Listener::onComplete, &who, 1000);
  hint->restart();
  waitMs(1100);
  ASSERT_EQ(plays(), 1);
  hint->registerHint("FX_CLICK", &Listener::onStart, &Listener::onComplete, &other, 1000);
  waitMs(len(HINT) + 2000);
  EXPECT_EQ(who.completed, 1);
  EXPECT_EQ(other.started + other.completed, 0);
  EXPECT_EQ(soundCount("play", "FX_CLICK"), 0);  // registered, not restarted
}

TEST_F(SoundHintTest, AHintThatCannotPlayComesBackAtMostOnceAFrame) {
  hint->registerHint("FX_NO_SUCH_SOUND", &Listener::onStart, &Listener::onComplete, &who, 0);
  hint->restart();
  frames(5);
  // Each frame it fails, completes at once and counts down again; it never spins in a frame.
  EXPECT_GE(who.completed, 4);
  EXPECT_LE(who.completed, 5);
}

TEST_F(SoundHintTest, WithoutARegisteredHintTheCountdownPlaysNothing) {
  hint->restart();
  waitMs(6000);
  EXPECT_TRUE(traced("no hint registered"));
  EXPECT_FALSE(hint->counting());
}

TEST_F(SoundHintTest, AnActivateOfTheAppRestartsTheIdleStretch) {
  platform::Single<SoundHintController>::reset();
  startToTitle();
  auto h = SoundHintController::getInstance();
  h->registerHint(HINT, {}, {}, 3000);
  h->restart();
  waitMs(2000);
  script("deactivate\nactivate\n");
  waitMs(2000);
  EXPECT_EQ(plays(), 0);
  waitMs(1200);
  EXPECT_EQ(plays(), 1);
  // The root's stage listeners are the controller's: a move restarts it too.
  h->restart();
  waitMs(2000);
  script("move -9999 100 100\n");
  waitMs(2000);
  EXPECT_EQ(plays(), 1);
}
