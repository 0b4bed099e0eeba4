/*
 * Compares the middle of a rectangle's bottom edge with the line and answers the vertical gap
 * between them.
 */
#include "engine/vo/DisableTrapezoid.h"

#include <cmath>

namespace engine::vo {

std::optional<platform::Point> DisableTrapezoid::handleView(const platform::Rectangle& r) const {
  double px = r.x + r.width / 2;
  double bottom = r.bottom();
  if (!line.containX(px)) return std::nullopt;
  double ty = line.getY(px);
  if (!std::isfinite(ty)) return std::nullopt;
  // y grows downward: with the line at 500 and direction 1, a bottom at 480 is pushed by 20 and
  // one at 510 stays.
  if (direction == 1) {
    if (ty < bottom) return std::nullopt;
  } else {
    if (ty > bottom) return std::nullopt;
  }
  return platform::Point{0, ty - bottom};
}

}  // namespace engine::vo
