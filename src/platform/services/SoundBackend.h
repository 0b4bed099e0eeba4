#pragma once
// What plays the sounds: the desktop audio device, or the recorder of headless runs.
// Plays are numbered by the service; every call comes from the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Sound pushed by its owner as it goes (a film's sound): 16-bit interleaved stereo at
// 44100 Hz, already at its volume. Main thread only.
class PcmSink {
 public:
  static constexpr int RATE = 44100;
  static constexpr int CHANNELS = 2;
  virtual ~PcmSink() = default;
  virtual void push(const int16_t* samples, size_t frames) = 0;
  virtual void setPaused(bool paused) = 0;
  // Drops what waits to be heard (a seek).
  virtual void clear() = 0;
};

// The sink of a backend that cannot play: it only counts, and logs the total when it closes.
std::unique_ptr<PcmSink> silentPcmSink();

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual const char* name() const = 0;
  enum class Start { Ok, Failed, Unavailable };
  // Starts `loops` plays of the sound from `offsetMs`, each `lengthMs - offsetMs` long.
  // Unavailable: the backend cannot play at all (no audio device) and should be replaced.
  virtual Start start(int play, const std::string& id, double lengthMs, double offsetMs, int loops,
                      double volume, double pan) = 0;
  // Ends a play without it counting as finished.
  virtual void stop(int play) = 0;
  virtual void setVolume(int play, double volume, double pan) = 0;
  // Milliseconds into the sound.
  virtual double position(int play) const = 0;
  // Appends the plays that have finished since the last call.
  virtual void takeFinished(std::vector<int>& out) = 0;
  // A stream of pushed sound; the silent sink unless the backend has a device.
  virtual std::unique_ptr<PcmSink> openPcm() { return silentPcmSink(); }
};

}  // namespace platform
