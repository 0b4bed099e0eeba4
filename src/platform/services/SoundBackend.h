#pragma once
// What plays the sounds: the desktop audio device, or the recorder of headless runs.
// Plays are numbered by the service; every call comes from the main thread.
#include <string>
#include <vector>

namespace platform {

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
};

}  // namespace platform
