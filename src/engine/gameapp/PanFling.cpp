/*
 * Turns one finger's moves into scroll steps; ticks while it is held work out the speed that a
 * decaying fling starts from.
 */
#include "engine/gameapp/PanFling.h"

#include <algorithm>
#include <cmath>

namespace engine::gameapp {

void PanFling::press(int touchId, double x) {
  speed = 0;
  touched = touchId;
  lastPt = x;
  curVal = 0;
  sliding = true;
}

std::optional<double> PanFling::move(int touchId, double x) {
  if (!sliding || touchId != touched) return std::nullopt;
  double step = x - lastPt;
  lastPt = x;
  curVal = step;
  return step;
}

bool PanFling::release(int touchId) {
  if (!sliding || touchId != touched) return false;
  sliding = false;
  return true;
}

double PanFling::tick(double dt) {
  if (sliding) {
    if (dt > 0) {
      curVal *= HOLD_DECAY;
      // With dt 16, a last step of 20 fades to 19 and gives a speed of 1.1875.
      speed = std::clamp(curVal / dt, -MAX_SPEED, MAX_SPEED);
    }
    return 0;
  }
  if (speed == 0) return 0;
  double d = speed * dt;
  speed *= FLING_DECAY;
  if (std::abs(speed) < REST_SPEED) speed = 0;
  return d;
}

}  // namespace engine::gameapp
