#pragma once
// One monotonic millisecond clock (virtual in headless runs), one-shot timeouts and
// one seedable random source. Like every platform service they live for the whole process and
// are never destroyed, so objects torn down at exit can still reach them.
#include <cstdint>
#include <functional>
#include <map>

namespace platform {

class Clock {
 public:
  static Clock& instance();
  // Milliseconds since the clock started; never goes back.
  double now() const;
  // Whole milliseconds, like a runtime's getTimer().
  int64_t timer() const { return static_cast<int64_t>(now()); }
  void setVirtual(bool on);
  bool isVirtual() const { return virtual_; }
  // Moves virtual time forward (ignored for a real clock).
  void advance(double ms);

 private:
  Clock();
  bool virtual_ = false;
  double virtualNow_ = 0;
  int64_t realStartNs_ = 0;
};

// One-shot timeouts, run by the frame loop when due, in order of due time then creation.
class Timeouts {
 public:
  static Timeouts& instance();
  using Id = uint64_t;
  Id set(double ms, std::function<void()> fn);
  void clear(Id id);
  void runDue();
  size_t pending() const { return byDue_.size(); }
  void reset() { byDue_.clear(); }

 private:
  std::map<std::pair<double, Id>, std::function<void()>> byDue_;
  Id next_ = 1;
};

Timeouts::Id setTimeout(double ms, std::function<void()> fn);
void clearTimeout(Timeouts::Id id);

class Random {
 public:
  static Random& instance();
  void seed(uint64_t s);
  // At start-up: the `randomSeed` setting when it is a whole number of 0 or more (a
  // reproducible run), otherwise a seed from the system, so no two launches draw alike.
  void seedAtStartUp();
  // Uniform in [0, 1).
  double next();
  // Whole number in [lo, hi].
  int range(int lo, int hi);

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

inline double random() { return Random::instance().next(); }

}  // namespace platform
