#pragma once
// The desktop audio device through SDL2_mixer. The device opens on the first play; when it
// cannot, start() answers Unavailable and the service falls back to the recorder. The mixer
// reports ends on its own thread; they wait in a queue until the frame loop takes them.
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

  static constexpr int VOICES = 32;

 private:
  struct Clip {
    std::vector<int16_t> pcm;  // interleaved at the device's rate and channel count
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int play = 0;
    Mix_Chunk* ownChunk = nullptr;  // a chunk that starts at an offset, freed with the voice
    double started = 0, offset = 0, span = 0;
  };
  bool open();
  Clip* clip(const std::string& id);
  void release(int voice);
  void applyVolume(int voice, double volume, double pan);

  SoundLibrary& library_;
  enum class State { Closed, Open, Failed } state_ = State::Closed;
  int rate_ = 0, channels_ = 0;
  std::map<std::string, std::unique_ptr<Clip>> clips_;
  Voice voices_[VOICES];
  std::map<int, int> voiceOf_;      // play -> voice
  std::vector<int> finishedNow_;    // plays that end before they start (offset past the end)
};

}  // namespace platform
