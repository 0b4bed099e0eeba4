#pragma once
// A no-go line of a floor: direction 1 keeps objects' bottoms on or below it (ground seen from
// above), -1 on or above it.
#include <optional>

#include "engine/vo/LineVo.h"
#include "platform/core/Geom.h"

namespace engine::vo {

class DisableTrapezoid {
 public:
  explicit DisableTrapezoid(int dir = 1) : direction(dir) {}
  DisableTrapezoid(const LineVo& l, int dir) : line(l), direction(dir) {}

  LineVo line{{0, 0}, {0, 0}};
  int direction;

  // The vertical push that brings the rectangle's bottom onto the line, (0, 0) when it lies
  // exactly on it, or none when the line does not span its centre or it is already on the
  // allowed side. A segment without slope answers none, so no drop moves by NaN.
  std::optional<platform::Point> handleView(const platform::Rectangle& r) const;
};

}  // namespace engine::vo
