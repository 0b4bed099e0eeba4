#pragma once
// The desktop audio device through SDL2_mixer. The device opens on the first play; when it
// cannot, start() answers Unavailable and the service falls back to the recorder. The mixer
// reports ends on its own thread; they wait in a queue until the frame loop takes them.
//
// Nothing is mixed while nothing sounds: when every voice is silent (ended, or at volume 0)
// and no pushed stream plays, the silent voices leave the mixer and the device pauses. They go
// on by the clock (a silent sound still ends on time) and rejoin, fading in, when they are
// heard again: a sound in its last loop where the clock says, an earlier loop from that
// loop's start. Since the device pauses only on silence and resumes on a new sound's first
// sample or a fade, neither makes a click.
#include <map>
#include <memory>
#include <vector>

#include "platform/services/SoundBackend.h"
#include "platform/services/SoundLibrary.h"

struct Mix_Chunk;

namespace platform {

class MixerBackend : public SoundBackend {
 public:
  explicit MixerBackend(SoundLibrary& library);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  const char* name() const override { return "audio device"; }
  Start start(int play, const std::string& id, double lengthMs, double offsetMs, int loops, double volume,
              double pan) override;
  void stop(int play) override;
  void setVolume(int play, double volume, double pan) override;
  double position(int play) const override;
  void takeFinished(std::vector<int>& out) override;
  // Mixed in through the mixer's music hook, fed from a queue.
  std::unique_ptr<PcmSink> openPcm() override;
  // Whether the device is running (mixing) rather than paused.
  bool deviceRunning() const { return running_; }

  static constexpr int VOICES = 32;

 private:
  struct Clip {
    std::vector<int16_t> pcm;  // interleaved at the device's rate and channel count
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int play = 0;
    Clip* clip = nullptr;
    Mix_Chunk* ownChunk = nullptr;  // a chunk that starts at an offset, freed with the voice
    // The current loop began at `started` from `offset`; each loop is `span` long.
    double started = 0, offset = 0, span = 0;
    int loops = 1;
    double volume = 0;
    bool mixing = false;  // in the mixer; else held back, silent, going on by the clock
  };
  bool open();
  Clip* clip(const std::string& id);
  void release(int voice);
  void applyVolume(int voice, double volume, double pan);
  // Starts voice `voice` in the mixer `skipMs` into its clip, for `loops` plays, fading in
  // when it joins mid-way; false when the mixer refuses.
  bool mix(int voice, double skipMs, int loops, bool fadeIn);
  void holdBack(int voice);
  void rejoin(int voice);
  // Pauses the device when nothing sounds, runs it when something does.
  void updateDevice();
  void wake();

  SoundLibrary& library_;
  enum class State { Closed, Open, Failed } state_ = State::Closed;
  bool running_ = false;
  int rate_ = 0, channels_ = 0;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  Voice voices_[VOICES];
  std::map<int, int> voiceOf_;      // play -> voice
  std::vector<int> finishedNow_;    // plays that end before they start (offset past the end)
};

}  // namespace platform
