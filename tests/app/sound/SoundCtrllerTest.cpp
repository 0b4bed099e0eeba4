/*
 * Checks the sound controller through the play and stop events it causes, the volumes on its
 * channels and the order of its callbacks. Effects run either at once, side by side, or through a
 * queue in which each waits for the one before; music has a channel of its own. Mute reasons and
 * the music multiplier act on top of both without restarting anything. The last test adds the
 * layer above, which starts and stops an effect as its object enters and leaves the screen.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppTest.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "app/sound/BgSound.h"
#include "app/sound/FxSound.h"
#include "app/sound/SoundCtrller.h"
#include "app/sound/ViewAndSound.h"
#include "platform/core/EventLog.h"

using app::sound::SoundCtrller;

namespace {
struct Calls : platform::Object {
  std::vector<std::string> log;
  void done() { log.push_back("done"); }
  // The name is captured by value: the argument is usually a temporary that is gone by the time
  // the callback runs.
  platform::Callback<> note(const std::string& what) {
    return platform::Callback<>::fn(this, [this, what] { log.push_back(what); });
  }
};

class SoundTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    snd = SoundCtrller::getInstance();
  }
  std::shared_ptr<SoundCtrller> snd;
  static double len(const std::string& id) { return platform::SoundService::instance().lengthMs(id); }
  // -1 stands for no effect or no channel, so a muted effect, at 0, cannot be confused with one
  // that is not there.
  double volumeOf(const std::string& id) const {
    auto* fx = snd->effect(id);
    return fx && fx->channel() ? fx->channel()->volume() : -1;
  }
  double musicVolume() const {
    auto& ch = snd->musicChannel().channel();
    return ch ? ch->volume() : -1;
  }
};
}  // namespace

TEST_F(SoundTest, TheSameIdCutsTheOldEffectOffWithoutItsCompletion) {
  ASSERT_GT(len("FX_REWARD"), 0);
  Calls c;
  snd->showFx("FX_REWARD", 1, c.note("first"));
  waitMs(len("FX_REWARD") / 2);
  // Cuts the first play off halfway, hence one stop and two plays. The wait afterwards is long
  // enough for both to have ended, so a late "first" would show up in the log.
  snd->showFx("FX_REWARD", 1, c.note("second"));
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 2);
  EXPECT_EQ(soundCount("stop", "FX_REWARD"), 1);
  waitMs(len("FX_REWARD") * 3);
  EXPECT_EQ(c.log, std::vector<std::string>{"second"});
  EXPECT_FALSE(snd->isPlaying("FX_REWARD"));
  EXPECT_EQ(snd->effect("FX_REWARD"), nullptr);  // a completed effect leaves the table
}

TEST_F(SoundTest, LoopsReplayAndEndlessEffectsRunUntilStopped) {
  Calls c;
  snd->showFx("FX_CLICK", 3, platform::Callback<>(&c, &Calls::done));
  // After 2.5 lengths the third play is still running, so "done" must not have come: it belongs to
  // the end of the last loop, not of each one.
  waitMs(len("FX_CLICK") * 2.5);
  EXPECT_TRUE(c.log.empty());
  waitMs(len("FX_CLICK") * 2 + 200);
  EXPECT_EQ(soundCount("play", "FX_CLICK"), 3);
  EXPECT_EQ(c.log, std::vector<std::string>{"done"});

  // A loop count of 0 means endless, so this effect has no completion to wait for and needs
  // stopFx.
  snd->showFx("FX_N_PARTY", 0);
  waitMs(len("FX_N_PARTY") * 4 + 100);
  EXPECT_TRUE(snd->isPlaying("FX_N_PARTY"));
  EXPECT_GE(soundCount("play", "FX_N_PARTY"), 4);
  snd->stopFx("FX_N_PARTY");
  // A mute and unmute must not revive what was stopped. The stopped effect is still in the table,
  // so unmuting has to tell it from one that is running.
  snd->autoMute(true);
  snd->autoMute(false);  // a stopped endless effect stays silent
  const int plays = soundCount("play", "FX_N_PARTY");
  waitMs(len("FX_N_PARTY") * 2);
  EXPECT_FALSE(snd->isPlaying("FX_N_PARTY"));
  EXPECT_EQ(soundCount("play", "FX_N_PARTY"), plays);
  EXPECT_NE(snd->effect("FX_N_PARTY"), nullptr);  // the stopped id stays until played again
}

TEST_F(SoundTest, QueuedEffectsWaitForEachOther) {
  Calls c;
  snd->showFx("FX_CLICK", 1, c.note("a-end"), false, c.note("a-start"));
  // The fourth argument, false, sends an effect through the queue. This one waits behind FX_CLICK,
  // and queued() counts only those waiting, hence 1 and not 2.
  snd->showFx("FX_DOOR", 1, c.note("b-end"), false, c.note("b-start"));
  snd->showFx("FX_EAT", 1, c.note("now-end"));  // immediate: plays alongside
  EXPECT_EQ(c.log, std::vector<std::string>{"a-start"});
  EXPECT_TRUE(snd->isPlaying("FX_EAT"));
  EXPECT_EQ(snd->queued(), 1u);
  waitMs(len("FX_CLICK") + 100);
  EXPECT_EQ(c.log[1], "a-end");
  EXPECT_EQ(c.log[2], "b-start");
  waitMs(len("FX_DOOR") + len("FX_EAT") + 100);
  // Counted instead of looked up by index, since which of the two ends first depends on the
  // lengths of the clips.
  EXPECT_EQ(std::count(c.log.begin(), c.log.end(), "b-end"), 1);
  EXPECT_EQ(std::count(c.log.begin(), c.log.end(), "now-end"), 1);
  EXPECT_FALSE(snd->queuedEffectPlaying());
}

TEST_F(SoundTest, TheQueueNeverStalls) {
  struct Case {
    const char* name;
    std::function<void(SoundCtrller&)> interrupt;
  } cases[] = {
      {"stopped", [](SoundCtrller& s) { s.stopFx("FX_CLICK"); }},
      {"replaced by an immediate effect", [](SoundCtrller& s) { s.showFx("FX_CLICK"); }},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.name);
    snd->stopAllFxs();
    Calls c;
    // Endless on purpose: it would hold the queue forever, so only the interruption can let
    // FX_DOOR start. The log then holds "b-start" alone, as an effect that is cut off does not
    // report "a-end".
    snd->showFx("FX_CLICK", 0, c.note("a-end"), false);
    snd->showFx("FX_DOOR", 1, c.note("b-end"), false, c.note("b-start"));
    EXPECT_TRUE(snd->queuedEffectPlaying());
    k.interrupt(*snd);
    EXPECT_EQ(c.log, std::vector<std::string>{"b-start"});
    EXPECT_TRUE(snd->isPlaying("FX_DOOR"));
  }

  // A queued effect that cannot start completes at once and hands on.
  snd->stopAllFxs();
  Calls c;
  snd->showFx("FX_NO_SUCH_SOUND", 1, c.note("missing-end"), false, c.note("missing-start"));
  snd->showFx("FX_DOOR", 1, c.note("b-end"), false, c.note("b-start"));
  EXPECT_EQ(c.log, (std::vector<std::string>{"missing-start", "missing-end", "b-start"}));

  // Stopping everything empties the queue: a new queued request plays at once.
  snd->showFx("FX_CLICK", 1, {}, false);
  EXPECT_EQ(snd->queued(), 1u);
  snd->stopAllFxs();
  EXPECT_EQ(snd->queued(), 0u);
  Calls d;
  // FX_DOOR was playing and FX_CLICK waiting when everything was stopped. Had either still held
  // the queue, this start would not be logged at once.
  snd->showFx("FX_EAT", 1, {}, false, d.note("start"));
  EXPECT_EQ(d.log, std::vector<std::string>{"start"});
}

TEST_F(SoundTest, MuteReasonsCombineAndUnmuteKeepsTheMusicGoing) {
  snd->showMusic(SoundCtrller::MUSIC);
  snd->showFx("FX_N_PARTY", 0);
  EXPECT_DOUBLE_EQ(musicVolume(), 0.6);
  EXPECT_DOUBLE_EQ(volumeOf("FX_N_PARTY"), 1);

  snd->autoMute(true);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(volumeOf("FX_N_PARTY"), 0);
  snd->showFx("FX_CLICK", 0);  // started while muted: silent from the start
  EXPECT_EQ(volumeOf("FX_CLICK"), 0);
  snd->adMute(true);
  // The reasons overlap so that one is on at every step: the ad takes over from the app, then the
  // video from the ad. Sound returns only when the last is lifted.
  snd->autoMute(false);  // the ad still mutes
  EXPECT_EQ(musicVolume(), 0);
  snd->videoMute(true);
  snd->adMute(false);
  EXPECT_EQ(snd->fxVolume(), 0);
  snd->videoMute(false);
  EXPECT_DOUBLE_EQ(musicVolume(), 0.6);
  EXPECT_DOUBLE_EQ(volumeOf("FX_N_PARTY"), 1);
  EXPECT_DOUBLE_EQ(volumeOf("FX_CLICK"), 1);
  EXPECT_EQ(soundCount("play", SoundCtrller::MUSIC), 1);  // not restarted
  // Each change of a reason is logged with the volumes that follow from all of them.
  auto mutes = [] {
    std::vector<std::string> out;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "sound" && e.fields.value("action", "") == "mute") {
        // Builds lines such as "video- 0.6 1": the reason, + or - for on or off, the music volume
        // and the effect volume. Default stream formatting drops trailing zeros, so 1.0 reads "1".
        std::ostringstream line;
        line << e.fields["reason"].get<std::string>() << (e.fields["on"].get<bool>() ? "+ " : "- ")
             << e.fields["music"].get<double>() << " " << e.fields["effects"].get<double>();
        out.push_back(line.str());
      }
    return out;
  };
  const std::vector<std::string> changes{"app+ 0 0", "ad+ 0 0", "app- 0 0", "video+ 0 0", "ad- 0 0", "video- 0.6 1"};
  EXPECT_EQ(mutes(), changes);
  snd->adMute(false);  // no change, no entry
  EXPECT_EQ(mutes(), changes);

  // The multiplier applies to the base level, 0.6 * 0.1 = 0.06, and outlasts a mute. A new value
  // replaces the old one, so 1 gives 0.6 again, not 0.06.
  snd->changeBgMulti(0.1);
  EXPECT_NEAR(musicVolume(), 0.06, 1e-12);
  snd->autoMute(true);
  snd->autoMute(false);
  EXPECT_NEAR(musicVolume(), 0.06, 1e-12);
  snd->changeBgMulti(1);
  EXPECT_DOUBLE_EQ(musicVolume(), 0.6);
}

TEST_F(SoundTest, MusicLoopsAndTheSameIdChangesNothing) {
  snd->showMusic(SoundCtrller::MUSIC);
  waitMs(100);
  snd->showMusic(SoundCtrller::MUSIC);
  EXPECT_EQ(soundCount("play", SoundCtrller::MUSIC), 1);
  EXPECT_EQ(soundCount("stop", SoundCtrller::MUSIC), 0);
  // With the first 100 ms this is 300 ms past one length, so the loop has begun its second play.
  waitMs(len(SoundCtrller::MUSIC) + 200);
  EXPECT_EQ(soundCount("play", SoundCtrller::MUSIC), 2);
  EXPECT_EQ(snd->musicId(), SoundCtrller::MUSIC);
}

TEST_F(SoundTest, ViewAndSoundFollowsTheVisibleScreen) {
  auto ss = app::ScreenSolution::getInstance();
  ss->init(1920, 1080);
  ss->update(1920, 1080);
  auto world = platform::make<platform::Sprite>();
  stage().addChild(world);
  app::Ticker::getInstance()->init(*world);
  auto grill = platform::make<platform::Sprite>();
  grill->graphics.beginFill(0x884400);
  grill->graphics.drawRect(0, 0, 200, 100);
  grill->setX(500);
  world->addChild(grill);

  auto vs = app::sound::ViewAndSound::getInstance();
  vs->addItem(grill, "FX_DO_FRY");
  EXPECT_TRUE(snd->isPlaying("FX_DO_FRY"));
  frames(1);
  EXPECT_TRUE(vs->soundOn("FX_DO_FRY"));
  EXPECT_EQ(soundCount("play", "FX_DO_FRY"), 1);

  // The grill now spans -2500 to -2300, left of the stage. Its sound has to stop, not just fall
  // silent, which is why the return counts as a second play.
  world->setX(-3000);  // scrolled off the screen
  frames(1);
  EXPECT_FALSE(vs->soundOn("FX_DO_FRY"));
  EXPECT_FALSE(snd->isPlaying("FX_DO_FRY"));
  world->setX(0);
  frames(1);
  EXPECT_TRUE(snd->isPlaying("FX_DO_FRY"));
  EXPECT_EQ(soundCount("play", "FX_DO_FRY"), 2);  // from the beginning again

  world->removeChild(grill.get());
  frames(1);
  EXPECT_FALSE(snd->isPlaying("FX_DO_FRY"));
  // Once removed, the item is no longer followed, so putting the grill back on the screen must
  // stay silent.
  vs->removeItem("FX_DO_FRY");
  world->addChild(grill);
  frames(1);
  EXPECT_FALSE(snd->isPlaying("FX_DO_FRY"));
}
