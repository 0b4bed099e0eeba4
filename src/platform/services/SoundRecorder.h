#pragma once
// The silent backend of headless runs (and of a desktop without an audio device): it keeps
// what would be playing and ends each play after its nominal length times its loops on the
// platform clock, virtual or real.
#include <map>

#include "platform/services/SoundBackend.h"

namespace platform {

class SoundRecorder : public SoundBackend {
 public:
  const char* name() const override { return "recorder"; }
  Start start(int play, const std::string& id, double lengthMs, double offsetMs, int loops, double volume,
              double pan) override;
  void stop(int play) override;
  void setVolume(int play, double volume, double pan) override;
  double position(int play) const override;
  void takeFinished(std::vector<int>& out) override;

  // What the device would be told now (tests); -1 for a play that is not going.
  double volumeOf(int play) const;
  double panOf(int play) const;
  size_t live() const { return plays_.size(); }

 private:
  struct Play {
    double start, offset, span, end;
    double volume, pan;
  };
  std::map<int, Play> plays_;
};

}  // namespace platform
