#pragma once
// Keeps frames at a steady rate: each frame is due one period after the one before; a frame
// that comes late moves the schedule instead of running a burst of frames to catch up. Also
// the record of when frames reached the screen, to see how steady they were.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
    ++booked_;
    return wait;
  }
  // How many frames have been booked: the number of the frame just booked.
  uint64_t frameIndex() const { return booked_; }

 private:
  double periodMs_ = 1000.0 / 24;
  double nextMs_ = -1;
  uint64_t booked_ = 0;
};

// Times of presented frames. Frames that changed nothing are not presented, so an interval is
// compared with the periods of the frames between its two presents.
class PresentTimes {
 public:
  void add(uint64_t frame, double nowMs) {
    if (lastFrame_ && frame > lastFrame_) gaps_.push_back({double(frame - lastFrame_), nowMs - lastMs_});
    lastFrame_ = frame;
    lastMs_ = nowMs;
  }
  size_t intervals() const { return gaps_.size(); }
  // The deviation from the period that `share` (0..1) of the intervals stay within.
  double deviationAt(double periodMs, double share) const {
    if (gaps_.empty()) return 0;
    std::vector<double> d;
    d.reserve(gaps_.size());
    for (auto& g : gaps_) d.push_back(std::abs(g.ms - g.frames * periodMs));
    std::sort(d.begin(), d.end());
    size_t i = size_t(std::ceil(std::clamp(share, 0.0, 1.0) * double(d.size())));
    return d[std::min(d.size() - 1, i > 0 ? i - 1 : 0)];
  }
  // Share of the intervals within `ms` of their periods.
  double shareWithin(double periodMs, double ms) const {
    if (gaps_.empty()) return 1;
    size_t n = 0;
    for (auto& g : gaps_) n += std::abs(g.ms - g.frames * periodMs) <= ms;
    return double(n) / double(gaps_.size());
  }
  std::string summary(double periodMs) const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "presents: %zu intervals, period %.2f ms, 95%% within %.2f ms of it, %.1f%% within 4 ms",
                  intervals(), periodMs, deviationAt(periodMs, 0.95), 100 * shareWithin(periodMs, 4));
    return buf;
  }

 private:
  struct Gap {
    double frames, ms;
  };
  std::vector<Gap> gaps_;
  uint64_t lastFrame_ = 0;
  double lastMs_ = 0;
};

}  // namespace platform::sdl
