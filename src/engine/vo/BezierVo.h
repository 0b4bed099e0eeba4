#pragma once
// A quadratic curve of floor art that gives y for x.
#include <optional>

#include "engine/vo/ResultVo.h"
#include "platform/core/Geom.h"

namespace engine::vo {

class BezierVo {
 public:
  BezierVo(const platform::Point& a1, const platform::Point& a2, const platform::Point& control)
      : anchor1(a1), anchor2(a2), controlPt(control) {}

  platform::Point anchor1, anchor2, controlPt;

  // The curve's y at x; none where the curve does not span x. A curve whose x runs nearly
  // linearly in t answers the chord's y (for any x).
  std::optional<ResultVo> getY(double x) const;
  double yAt(double t) const;
};

}  // namespace engine::vo
