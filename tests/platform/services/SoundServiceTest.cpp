/*
 * Tests playback control without an audio device: the service plays through a recorder that notes
 * volume, pan and which sounds are live, while a virtual clock supplies the time. The fixture
 * writes a few sounds of known length, so each end can be predicted to within one 10 ms frame.
 * Time passes only when a test advances the clock, and completions come only when a frame runs.
 * Results are read from the channel, the recorder and the sound entries in the event log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/SoundRecorder.h"
#include "platform/services/SoundService.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sounds of known lengths, on the virtual clock, through the recorder.
class SoundServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/seaside-sounds-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // soundDir points the service to its folder.
    std::ofstream(dir + "/test.json") << R"({"sounds": {
        "T100": {"ms": 100, "freq": 440}, "T250": {"ms": 250, "freq": 660}, "FX_OTHER": {"ms": 30}}})";
    Settings::instance().reset();
    ASSERT_TRUE(Settings::instance().set("soundDir", dir));
    Clock::instance().setVirtual(true);
    // The service is a single instance shared by the tests, so it is reset once the folder and the
    // clock are in place. The log is cleared last, because tests compare exact entry counts.
    sound().reset();
    EventLog::instance().clear();
  }
  void TearDown() override {
    sound().reset();
    Settings::instance().reset();
    fs::remove_all(dir);
  }
  static SoundService& sound() { return SoundService::instance(); }
  // Casting to a reference throws if another backend is in use, so a test cannot go on without the
  // recorder.
  SoundRecorder& recorder() { return dynamic_cast<SoundRecorder&>(sound().backend()); }
  // Frames of 10 ms: the clock moves, then the frame runs.
  void runFor(double ms) {
    // Zero or negative time runs no frame, and a part of 10 ms counts as a whole frame. Advancing
    // first lets the frame see the new time.
    for (double t = 0; t < ms; t += 10) {
      Clock::instance().advance(10);
      FrameLoop::instance().runFrame();
    }
  }
  // Counts SOUND_COMPLETE of a channel and when it came.
  struct Completions {
    int count = 0;
    double at = -1;
    // The listener keeps a pointer to this object, which must therefore stay in place as long as
    // the channel can still complete.
    void listen(SoundChannel& c) {
      c.addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [this](Event&) {
                           ++count;
                           at = Clock::instance().now();
                         }));
    }
  };
  // Returns copies, so a log taken earlier does not change when more sounds play.
  static std::vector<Value> soundLog() {
    std::vector<Value> out;
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "sound") out.push_back(e.fields);
    return out;
  }
  static int traces(const std::string& part) {
    int n = 0;
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "trace" && e.fields["text"].get<std::string>().find(part) != std::string::npos) ++n;
    return n;
  }
  std::string dir;
};

TEST_F(SoundServiceTest, RecorderEndsEachPlayAfterItsLengthTimesLoops) {
  struct Case {
    const char* id;
    double offset;
    int loops;
    // Each loop starts at the offset, so the total is (length - offset) * loops: (100 - 40) * 2 =
    // 120. An offset at or past the end leaves nothing to play, whatever the loops.
    double endsAfter;
  } cases[] = {
      {"T100", 0, 1, 100}, {"T100", 0, 3, 300}, {"T250", 0, 0, 250},  // loops below 1 play once
      {"T100", 40, 2, 120}, {"T100", 100, 1, 0}, {"T100", 500, 4, 0},  // from the end: over at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " from " + std::to_string(c.offset) + " x" + std::to_string(c.loops));
    double t0 = Clock::instance().now();
    Completions done;
    auto ch = sound().play(c.id, c.offset, c.loops);
    ASSERT_FALSE(ch->isNull());
    done.listen(*ch);
    // Even a sound with nothing left counts as playing until a frame runs.
    EXPECT_TRUE(ch->playing());
    // Stops one frame short of the end; for the cases that end at once it is negative and runs
    // nothing.
    runFor(c.endsAfter - 10);
    if (c.endsAfter > 0) {
      EXPECT_EQ(done.count, 0);
      EXPECT_TRUE(ch->playing());
    }
    runFor(20);
    EXPECT_EQ(done.count, 1);
    // The earliest possible end is the first frame, hence the floor of 10, and a completion may be
    // one frame late.
    EXPECT_NEAR(done.at - t0, std::max(10.0, c.endsAfter), 10.01);
    EXPECT_FALSE(ch->playing());
    runFor(500);
    EXPECT_EQ(done.count, 1);
  }
  EXPECT_EQ(sound().playingCount(), 0u);

  auto log = soundLog();
  // Six cases with a play and an end each. Entry 2 is therefore the second case's play and entry 6
  // the fourth's.
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[2]["action"], "play");
  EXPECT_EQ(log[2]["id"], "T100");
  EXPECT_EQ(log[2]["loops"], 3);
  EXPECT_EQ(log[2]["offset"], 0);
  EXPECT_EQ(log[3]["action"], "end");
  EXPECT_EQ(log[6]["offset"], 40);
  EXPECT_EQ(log[6]["loops"], 2);
}

TEST_F(SoundServiceTest, PositionFollowsTheLoopFromTheOffset) {
  auto ch = sound().play("T100", 40, 3);
  runFor(30);
  // 40 + 30 = 70, still in the first loop.
  EXPECT_NEAR(ch->position(), 70, 0.01);
  runFor(40);  // 70 ms in: the second loop, 10 ms past the offset
  // A loop from the offset takes 60 ms, so 70 ms in total is 10 ms into the second: 40 + 10 = 50.
  EXPECT_NEAR(ch->position(), 50, 0.01);
  ch->stop();
  runFor(50);
  EXPECT_NEAR(ch->position(), 50, 0.01);  // where it stopped
}

TEST_F(SoundServiceTest, CompletionsArriveOnlyFromTheFrameLoop) {
  Completions done;
  auto ch = sound().play("T100");
  done.listen(*ch);
  Clock::instance().advance(500);
  EXPECT_EQ(done.count, 0);  // the clock alone delivers nothing
  // The sound is long past its 100 ms, yet it stays live until a frame notices.
  EXPECT_TRUE(ch->playing());

  // A listener may start the next sound at once, as the game's looping effects do.
  SoundChannelPtr next;
  // Starting a sound from within a completion must not upset the service while it is delivering
  // that completion.
  ch->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event& e) {
                         EXPECT_EQ(e.target(), ch.get());
                         next = sound().play("T250");
                       }));
  FrameLoop::instance().runFrame();
  EXPECT_EQ(done.count, 1);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->playing());
}

TEST_F(SoundServiceTest, StoppedSoundsNeverCompleteAndDroppedOnesPlayOn) {
  Completions a, b;
  auto stopped = sound().play("T100", 0, 5);
  a.listen(*stopped);
  {
    auto dropped = sound().play("T250");
    b.listen(*dropped);
  }  // nobody holds the channel: the sound still plays to its end
  runFor(50);
  stopped->stop();
  // The second stop has no effect and adds no log entry, as the count of 4 below confirms.
  stopped->stop();
  EXPECT_FALSE(stopped->playing());
  runFor(1000);
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(b.count, 1);

  auto log = soundLog();
  ASSERT_EQ(log.size(), 4u);  // play, play, stop, end
  EXPECT_EQ(log[2]["action"], "stop");
  EXPECT_EQ(log[2]["id"], "T100");
  EXPECT_EQ(log[3]["action"], "end");
  EXPECT_EQ(log[3]["id"], "T250");

  auto x = sound().play("T100"), y = sound().play("T250");
  sound().stopAll();
  EXPECT_FALSE(x->playing() || y->playing());
  EXPECT_EQ(recorder().live(), 0u);
}

TEST_F(SoundServiceTest, MissingIdGivesADeadChannelAndOneTracePerId) {
  for (int i = 0; i < 3; ++i) {
    Completions done;
    auto ch = sound().play("FX_NOT_THERE", 0, 2);
    // The pointer is valid even for an unknown id, so callers can use the channel without a check;
    // its calls do nothing and it never completes.
    ASSERT_TRUE(ch);
    done.listen(*ch);
    EXPECT_TRUE(ch->isNull());
    EXPECT_FALSE(ch->playing());
    ch->setVolume(0.5);
    ch->stop();
    EXPECT_EQ(ch->position(), 0);
    runFor(100);
    EXPECT_EQ(done.count, 0);
  }
  sound().play("FX_ALSO_NOT_THERE");
  // The other id does not contain this text, so the two counts stay separate.
  EXPECT_EQ(traces("FX_NOT_THERE"), 1);
  EXPECT_EQ(traces("FX_ALSO_NOT_THERE"), 1);
  EXPECT_TRUE(soundLog().empty());
  EXPECT_FALSE(sound().has("FX_NOT_THERE"));
  EXPECT_EQ(sound().lengthMs("FX_NOT_THERE"), 0);
  EXPECT_EQ(sound().lengthMs("T250"), 250);
}

TEST_F(SoundServiceTest, MasterAndClipGroupVolumesReachPlayingSounds) {
  auto parent = make<Sprite>();
  auto clip = make<Sprite>();
  parent->addChild(clip);
  clip->soundVolume = 0.5;

  auto code = sound().play("T250", 0, 1, 0.8, -0.5);
  auto fromClip = sound().playFromClip("T250", *clip);
  EXPECT_EQ(fromClip->group(), SoundChannel::Group::Clip);
  // Reads what reached the backend, after all factors are multiplied, unlike the channel's own
  // volume().
  auto vol = [&](const SoundChannelPtr& c) { return recorder().volumeOf(c->playId()); };
  EXPECT_DOUBLE_EQ(vol(code), 0.8);
  EXPECT_DOUBLE_EQ(recorder().panOf(code->playId()), -0.5);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0.5);

  sound().setMasterVolume(0.5);
  // The sound's own volume times the master: 0.8 * 0.5 = 0.4, and for the clip 0.5 * 0.5 = 0.25.
  EXPECT_DOUBLE_EQ(vol(code), 0.4);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0.25);

  sound().setClipVolume(0);  // the group covers clip sounds only
  EXPECT_DOUBLE_EQ(vol(code), 0.4);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0);
  sound().setClipVolume(1);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0.25);

  // The root mutes its tree's own sounds; a playing clip sound follows on the next frame.
  parent->soundVolume = 0;
  // Writing the field directly tells the service nothing, so it takes a frame for the playing
  // sound to follow.
  runFor(10);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0);
  parent->soundVolume = 1;
  runFor(10);
  EXPECT_DOUBLE_EQ(vol(fromClip), 0.25);

  code->setVolume(2);
  // Values above 1 are cut to 1, and the master of 0.5 then gives the 0.5 checked next.
  EXPECT_DOUBLE_EQ(code->volume(), 1);
  EXPECT_DOUBLE_EQ(vol(code), 0.5);
  code->setPan(0.25);
  EXPECT_DOUBLE_EQ(recorder().panOf(code->playId()), 0.25);
  code->setVolume(std::nan(""));  // a broken computation is silence, not noise
  EXPECT_EQ(vol(code), 0);

  // Started while muted, it starts silent and comes up with the master.
  sound().setMasterVolume(0);
  auto muted = sound().play("T100");
  EXPECT_EQ(vol(muted), 0);
  sound().setMasterVolume(1);
  EXPECT_EQ(vol(muted), 1);
}

TEST_F(SoundServiceTest, TheLogCarriesEachPlaysVolumeAndEveryChangeOfIt) {
  auto root = make<Sprite>();
  auto clip = make<Sprite>();
  root->addChild(clip);
  auto code = sound().play("T250", 0, 1, 0.8);
  auto fromClip = sound().playFromClip("T250", *clip);
  sound().setMasterVolume(0.5);
  code->setPan(0.5);        // the same volume: nothing to log
  sound().setMasterVolume(0.5);
  // Unlike writing soundVolume directly, this call updates playing sounds at once and logs the
  // root's change before the sounds it affects. The repeated call changes nothing and logs
  // nothing.
  sound().setRootVolume(*root, 0);  // the clip's sound follows at once, not a frame later
  sound().setRootVolume(*root, 0);
  sound().setRootVolume(*root, 1);
  code->stop();
  // The expected log in order. The master change gives one entry per playing sound, and the stop
  // entry carries the last volume in force, 0.8 * 0.5 = 0.4.
  struct Want {
    const char* action;
    int channel;  // 0: none
    double volume;
  } want[] = {{"play", code->playId(), 0.8},        {"play", fromClip->playId(), 1},
              {"volume", code->playId(), 0.4},      {"volume", fromClip->playId(), 0.5},
              {"root-volume", 0, 0},                {"volume", fromClip->playId(), 0},
              {"root-volume", 0, 1},                {"volume", fromClip->playId(), 0.5},
              {"stop", code->playId(), 0.4}};
  auto log = soundLog();
  ASSERT_EQ(log.size(), std::size(want));
  for (size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i]["action"], want[i].action);
    if (want[i].channel) {
      EXPECT_EQ(log[i]["channel"], want[i].channel);
    }
    EXPECT_DOUBLE_EQ(log[i]["volume"].get<double>(), want[i].volume);
  }
  EXPECT_DOUBLE_EQ(root->soundVolume, 1);
}

TEST_F(SoundServiceTest, TimelineSoundsPlayInTheClipGroupAtTheClipsVolume) {
  ASSERT_TRUE(SymbolLibrary::instance().loadString(
      R"({"SoundTestClip": {"frames": 3, "actions": {"2": [{"sound": "T100"}], "3": [{"sound": "FX_NONE"}]}}})"));
  auto parent = make<Sprite>();
  auto clip = ClassRegistry::instance().create("SoundTestClip");
  ASSERT_TRUE(clip);
  parent->addChild(clip);
  parent->soundVolume = 0.5;
  sound().setClipVolume(0.8);

  // Entering frame 2 plays its sound at once, before any frame of the loop has run.
  clip->gotoAndStop(2);
  auto log = soundLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["id"], "T100");
  EXPECT_EQ(log[0]["group"], "clip");
  // The parent's 0.5 times the clip group's 0.8 gives 0.4; the clip itself and the master add no
  // reduction.
  EXPECT_DOUBLE_EQ(recorder().volumeOf(log[0]["channel"].get<int>()), 0.4);

  clip->gotoAndStop(3);  // a clip's missing sound is a trace, not a crash
  EXPECT_EQ(traces("FX_NONE"), 1);
  runFor(200);
  // The missing sound left no entry of its own, so the last one is the end of T100.
  EXPECT_EQ(soundLog().back()["action"], "end");
}

}  // namespace
