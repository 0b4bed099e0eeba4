/*
 * Keeps time in milliseconds, runs delayed callbacks against it and draws pseudo-random numbers.
 * Timeouts reads the clock when a callback is set and again in runDue, so in virtual mode a
 * positive delay elapses only through advance. Switching modes carries the current time over,
 * which keeps due times already stored meaningful.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/ListenerFaults.h"
#include "platform/core/Settings.h"

namespace platform {

static int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Clock::Clock() : realStartNs_(steadyNs()) {}

Clock& Clock::instance() {
  static Clock& c = *new Clock;
  return c;
}

double Clock::now() const {
  if (virtual_) return virtualNow_;
  return static_cast<double>(steadyNs() - realStartNs_) / 1e6;
}

void Clock::setVirtual(bool on) {
  if (on == virtual_) return;
  if (on) {
    // A whole millisecond, so virtual runs step through round numbers.
    virtualNow_ = std::ceil(now());
  } else {
    // Moves the start back so that real time goes on from the virtual time: at 250 ms the start
    // lies 250,000,000 ns ago and now() gives 250.
    realStartNs_ = steadyNs() - static_cast<int64_t>(virtualNow_ * 1e6);
  }
  virtual_ = on;
}

void Clock::advance(double ms) {
  if (virtual_ && ms > 0) virtualNow_ += ms;
}

Timeouts& Timeouts::instance() {
  static Timeouts& t = *new Timeouts;
  return t;
}

Timeouts::Id Timeouts::set(double ms, std::function<void()> fn) {
  Id id = next_++;
  // The id in the key keeps equal due times apart and in creation order. A zero or negative delay
  // is due at once.
  byDue_.emplace(std::make_pair(Clock::instance().now() + (ms > 0 ? ms : 0), id), std::move(fn));
  return id;
}

void Timeouts::clear(Id id) {
  for (auto it = byDue_.begin(); it != byDue_.end(); ++it) {
    if (it->first.second == id) {
      byDue_.erase(it);
      return;
    }
  }
}

void Timeouts::runDue() {
  const double now = Clock::instance().now();
  // Timeouts set by a running callback wait for the next frame, even when due at once.
  const Id limit = next_;
  // Ids rather than iterators, since a callback may clear a later timeout; the second search then
  // finds nothing and skips it.
  std::vector<Id> due;
  for (auto& [key, fn] : byDue_) {
    if (key.first > now) break;
    if (key.second < limit) due.push_back(key.second);
  }
  for (Id id : due) {
    for (auto it = byDue_.begin(); it != byDue_.end(); ++it) {
      if (it->first.second == id) {
        // Out of the map before the call, so the callback can set or clear timeouts freely.
        auto fn = std::move(it->second);
        byDue_.erase(it);
        if (fn) ListenerFaults::guard(fn, [] { return std::string("a timeout"); });
        break;
      }
    }
  }
}

Timeouts::Id setTimeout(double ms, std::function<void()> fn) {
  return Timeouts::instance().set(ms, std::move(fn));
}

void clearTimeout(Timeouts::Id id) { Timeouts::instance().clear(id); }

Random& Random::instance() {
  static Random& r = *new Random;
  return r;
}

void Random::seedAtStartUp() {
  double fixed = Settings::instance().getNumber("randomSeed");
  if (fixed >= 0) {
    seed(static_cast<uint64_t>(fixed));
    return;
  }
  std::random_device device;
  uint64_t s = (uint64_t(device()) << 32) ^ device();
  s ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  seed(s ^ static_cast<uint64_t>(steadyNs()));
}

void Random::seed(uint64_t s) { state_ = s ? s : 0x9E3779B97F4A7C15ull; }

double Random::next() {
  // splitmix64: small, fast and plenty for a game.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 53 bits times 2^-53, so the largest result is 1 - 2^-53 and range cannot overshoot hi.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // For range(1, 6), a draw of 0.5 gives 1 + 3 = 4 and one just below 1 gives 1 + 5 = 6.
  return lo + static_cast<int>(next() * (hi - lo + 1));
}

}  // namespace platform
