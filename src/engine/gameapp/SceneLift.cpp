/*
 * Moves a y towards its target by counting down a signed distance.
 */
#include "engine/gameapp/SceneLift.h"

namespace engine::gameapp {

void SceneLift::start(double v, double currentY) {
  double target = v == 1 ? CLOSED_Y : OPEN_Y;
  remaining = target - currentY;
  direction = v > 0 ? 1 : -1;
  running_ = true;
}

double SceneLift::step(double dt, double currentY, bool& ended) {
  ended = false;
  if (!running_) return currentY;
  double s = dt * SPEED * direction;
  // Both values carry a sign: lifting from 0 leaves -113 to go, and a 16 ms step is -21.12.
  bool reaches = direction > 0 ? s >= remaining : s <= remaining;
  if (reaches) {
    running_ = false;
    ended = true;
    double y = currentY + remaining;
    remaining = 0;
    return y;
  }
  remaining -= s;
  return currentY + s;
}

}  // namespace engine::gameapp
