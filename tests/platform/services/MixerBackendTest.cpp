#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/MixerBackend.h"
#include "platform/services/SoundService.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The desktop backend on SDL's dummy audio driver, which consumes sound in real time on its
// own thread like a real device, or on a driver that does not exist.
class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/seaside-mixer-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // The stream is a temporary, closed at the end of this statement, so the recipes are complete
    // on disk before soundDir points at them.
    std::ofstream(dir + "/test.json") << R"({"sounds": {"T100": {"ms": 100}, "T250": {"ms": 250, "freq": 300}}})";
    Settings::instance().reset();
    ASSERT_TRUE(Settings::instance().set("soundDir", dir));
    SoundService::instance().reset();
    EventLog::instance().clear();
  }
  void TearDown() override {
    SoundService::instance().reset();
    Clock::instance().setVirtual(false);
    Settings::instance().reset();
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(dir);
  }
  std::string dir;
};

TEST_F(MixerBackendTest, DeviceEndsArriveOnTheMainThreadInTheFrameLoop) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Clock::instance().setVirtual(false);
  auto& sound = SoundService::instance();
  sound.useDesktopAudio();

  auto mainThread = std::this_thread::get_id();
  int ends = 0, stoppedEnds = 0, pastEnd = 0;
  bool onMain = true;
  double t0 = Clock::instance().now(), endedAt = 0;
  // Two plays of the 100 ms sound from offset 0 make one channel, so a single completion is due
  // after about 200 ms, not one per play.
  auto twice = sound.play("T100", 0, 2);
  ASSERT_STREQ(sound.backend().name(), "audio device");
  ASSERT_TRUE(twice->playing());
  twice->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event&) {
                            ++ends;
                            onMain = onMain && std::this_thread::get_id() == mainThread;
                            endedAt = Clock::instance().now();
                          }));
  auto stopped = sound.play("T250");
  stopped->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event&) { ++stoppedEnds; }));
  // Starting at 400 ms is past the end of a 250 ms sound. Such a channel must still complete once,
  // or a game waiting for the event would hang.
  auto beyond = sound.play("T250", 400);
  beyond->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event&) { ++pastEnd; }));
  twice->setVolume(0.5);
  twice->setPan(-1);

  // Runs for at least 400 ms even when the first end comes early, so that a wrong completion from
  // the stopped 250 ms sound would still be counted. The 3000 ms limit keeps a lost event from
  // blocking the test.
  while (Clock::instance().now() - t0 < 3000 && (ends == 0 || Clock::instance().now() - t0 < 400)) {
    if (stopped->playing() && Clock::instance().now() - t0 > 30) stopped->stop();
    FrameLoop::instance().runFrame();
    SDL_Delay(5);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(onMain);
  // Two plays of 100 ms, give or take the device's buffer.
  EXPECT_GE(endedAt - t0, 150);
  EXPECT_EQ(stoppedEnds, 0);
  EXPECT_EQ(pastEnd, 1);
  EXPECT_EQ(sound.playingCount(), 0u);
  sound.shutdown();
  EXPECT_STREQ(sound.backend().name(), "recorder");
}

std::atomic<int> mixes{0};
void countMix(void*, Uint8*, int) { ++mixes; }

// Nothing is mixed while nothing sounds: the device pauses once the last sound has ended or
// every sound is muted, a muted sound still ends on time, and the next heard sound (or the
// unmuting) runs the device again.
TEST_F(MixerBackendTest, DevicePausesWhileEverythingIsSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Clock::instance().setVirtual(false);
  auto& sound = SoundService::instance();
  sound.useDesktopAudio();
  auto frames = [](double ms) {
    for (double t0 = Clock::instance().now(); Clock::instance().now() - t0 < ms;) {
      FrameLoop::instance().runFrame();
      SDL_Delay(5);
    }
  };
  auto mixedDuring = [&](double ms) {
    int before = mixes;
    frames(ms);
    return mixes - before;
  };
  auto* mixer = dynamic_cast<MixerBackend*>(&sound.backend());
  ASSERT_NE(mixer, nullptr);

  auto first = sound.play("T100");
  ASSERT_TRUE(first->playing());
  Mix_SetPostMix(countMix, nullptr);
  EXPECT_TRUE(mixer->deviceRunning());
  frames(400);
  EXPECT_FALSE(first->playing());
  EXPECT_FALSE(mixer->deviceRunning());
  EXPECT_EQ(mixedDuring(150), 0);

  // Muted: a sound that loops for ever and one played once; the once one still ends on time.
  sound.setMasterVolume(0);
  auto music = sound.play("T250", 0, SoundService::FOREVER);
  int ends = 0;
  double t0 = Clock::instance().now(), endedAt = 0;
  auto once = sound.play("T100");
  once->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event&) {
                           ++ends;
                           endedAt = Clock::instance().now();
                         }));
  EXPECT_EQ(mixedDuring(300), 0);
  EXPECT_FALSE(mixer->deviceRunning());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(endedAt - t0, 100, 60);
  EXPECT_TRUE(music->playing());

  // Heard again: the music rejoins and the device mixes.
  sound.setMasterVolume(1);
  EXPECT_TRUE(mixer->deviceRunning());
  EXPECT_GT(mixedDuring(150), 0);
  EXPECT_TRUE(music->playing());
  // Muted while it plays: the device pauses at the next frame.
  music->setVolume(0);
  frames(50);
  EXPECT_FALSE(mixer->deviceRunning());
  music->stop();
  // A new sound runs it again at once.
  sound.play("T250");
  EXPECT_TRUE(mixer->deviceRunning());
  EXPECT_GT(mixedDuring(100), 0);
  Mix_SetPostMix(nullptr, nullptr);
  sound.shutdown();
}

TEST_F(MixerBackendTest, NoDeviceFallsBackToTheRecorderWithOneTrace) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Clock::instance().setVirtual(true);
  auto& sound = SoundService::instance();
  sound.useDesktopAudio();
  int ends = 0;
  auto ch = sound.play("T100");
  ch->addEventListener(Event::SOUND_COMPLETE, EventListener::fn(nullptr, [&](Event&) { ++ends; }));
  EXPECT_STREQ(sound.backend().name(), "recorder");
  EXPECT_TRUE(ch->playing());
  // A second play after the failure shows that the fallback is not traced again; the count at the
  // end must stay at one.
  sound.play("T250");
  // Thirty steps of 10 ms are 300 ms of virtual time, enough for both sounds to run out without
  // any real waiting.
  for (int i = 0; i < 30; ++i) {
    Clock::instance().advance(10);
    FrameLoop::instance().runFrame();
  }
  EXPECT_EQ(ends, 1);
  int traces = 0;
  for (auto& e : EventLog::instance().entries())
    if (e.kind == "trace" && e.fields["text"].get<std::string>().find("recorder") != std::string::npos) ++traces;
  EXPECT_EQ(traces, 1);
}

TEST_F(MixerBackendTest, AudioSettingOffKeepsTheRecorder) {
  ASSERT_TRUE(Settings::instance().set("audio", false));
  SoundService::instance().useDesktopAudio();
  EXPECT_STREQ(SoundService::instance().backend().name(), "recorder");
}

}  // namespace
