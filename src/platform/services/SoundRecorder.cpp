/*
 * Simulates playback with a table of times: starting a play computes its end from the clock, and
 * polling removes and reports the plays whose end has passed. Position is worked out on demand
 * from the time elapsed, so nothing needs to run in between.
 */
#include "platform/services/SoundRecorder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"

namespace platform {

SoundBackend::Start SoundRecorder::start(int play, const std::string&, double lengthMs, double offsetMs, int loops,
                                         double volume, double pan) {
  double now = Clock::instance().now();
  double span = std::max(0.0, lengthMs - offsetMs);
  // Length 1000, offset 200 and 3 loops started at 5000 give a span of 800 and an end of 7400.
  plays_[play] = {now, offsetMs, span, now + span * std::max(1, loops), volume, pan};
  return Start::Ok;
}

void SoundRecorder::stop(int play) { plays_.erase(play); }

void SoundRecorder::setVolume(int play, double volume, double pan) {
  if (auto it = plays_.find(play); it != plays_.end()) it->second.volume = volume, it->second.pan = pan;
}

double SoundRecorder::position(int play) const {
  auto it = plays_.find(play);
  if (it == plays_.end()) return 0;
  const Play& p = it->second;
  // A zero span would make the fmod below return NaN.
  if (p.span <= 0) return p.offset;
  double t = std::max(0.0, Clock::instance().now() - p.start);
  // Elapsed time wraps at each loop: 900 ms after the start, with span 800 and offset 200, the
  // position is 300.
  return p.offset + std::fmod(t, p.span);
}

void SoundRecorder::takeFinished(std::vector<int>& out) {
  double now = Clock::instance().now();
  std::vector<std::pair<double, int>> done;
  for (auto& [id, p] : plays_)
    if (p.end <= now) done.emplace_back(p.end, id);
  // In the order they ended, as a device would report them.
  std::sort(done.begin(), done.end());
  // Erasing here means an end is reported once.
  for (auto& [end, id] : done) {
    plays_.erase(id);
    out.push_back(id);
  }
}

double SoundRecorder::volumeOf(int play) const {
  auto it = plays_.find(play);
  return it == plays_.end() ? -1 : it->second.volume;
}

double SoundRecorder::panOf(int play) const {
  auto it = plays_.find(play);
  return it == plays_.end() ? 0 : it->second.pan;
}

}  // namespace platform
