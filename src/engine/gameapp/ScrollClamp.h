#pragma once
// Clamping a scene's scroll x between its bounds.
#include <algorithm>

namespace engine::gameapp {

// A screen wider than the scene makes the lower bound exceed the upper one: the scene then
// stays at its left edge (the upper bound) rather than jumping to the lower one.
inline double clampScroll(double x, double lower, double upper) {
  if (lower > upper) return upper;
  return std::clamp(x, lower, upper);
}

}  // namespace engine::gameapp
