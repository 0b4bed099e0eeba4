#pragma once
// Keeps frames at a steady rate: each frame is due one period after the one before; a frame
// that comes late moves the schedule instead of running a burst of frames to catch up.
#include <algorithm>
#include <cstdint>

namespace platform::sdl {

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond) { setRate(framesPerSecond); }
  void setRate(double fps) { periodMs_ = 1000.0 / std::clamp(fps, 1.0, 240.0); }
  double periodMs() const { return periodMs_; }
  // Milliseconds to wait at `nowMs` before the next frame, and books that frame.
  double waitBeforeNext(double nowMs) {
    if (nextMs_ < 0 || nowMs - nextMs_ > periodMs_) nextMs_ = nowMs;  // first, or too late
    double wait = std::max(0.0, nextMs_ - nowMs);
    nextMs_ += periodMs_;
    return wait;
  }

 private:
  double periodMs_ = 1000.0 / 24;
  double nextMs_ = -1;
};

}  // namespace platform::sdl
