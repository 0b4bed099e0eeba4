/*
 * Solves the ellipse equation for the half height at x: b at the centre, 0 at both ends.
 */
#include "engine/vo/Eclipse.h"

#include <cmath>

namespace engine::vo {

std::array<double, 2> Eclipse::getY(double x) const {
  double dx = x - center.x;
  double h = std::sqrt(1 - dx * dx / aa) * b;
  return {center.y - h, center.y + h};
}

}  // namespace engine::vo
