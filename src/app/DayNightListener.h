#pragma once
// The day/night switch: a flag (day at start, not saved) and "DAYNIGHT" {day} broadcasts.
// Registered callbacks stay for the rest of the run.
#include <memory>

#include "app/Listener.h"

namespace app {

class DayNightListener {
 public:
  static constexpr const char* DAYNIGHT = "DAYNIGHT";
  static std::shared_ptr<DayNightListener> getInstance();

  bool isDay() const { return _isDay; }
  void addListener(const ListenerCallback& cb) { listener_.addListener(DAYNIGHT, cb); }
  template <class T, class P>
  void addListener(void (T::*fn)(P), T* thisObj) { listener_.addListener(DAYNIGHT, fn, thisObj); }
  // Flips the flag, plays "FX_SWITCH_DAY_NIGHT" and broadcasts {day: the new flag}.
  void change();

 private:
  bool _isDay = true;
  Listener listener_;
};

}  // namespace app
