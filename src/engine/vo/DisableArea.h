#pragma once
// A no-go area of a floor, in the floor's coordinates, with its push-out rules in order.
#include <optional>
#include <vector>

#include "engine/vo/AdjustMethod.h"
#include "platform/core/Geom.h"

namespace engine::vo {

class DisableArea {
 public:
  explicit DisableArea(const platform::Rectangle& r = {}) : rect(r) {}

  platform::Rectangle rect;
  std::vector<AdjustMethod> adjustMethods;

  void addAdjustPolicy(const AdjustMethod& m) { adjustMethods.push_back(m); }
  // The push that takes an object's rectangle out of the area, or none. Every rule tests the
  // rectangle as it came in; their pushes add up. An area acts only on a rectangle whose
  // bottom lies strictly inside its vertical band.
  std::optional<platform::Point> adjust(const platform::Rectangle& r) const;
};

}  // namespace engine::vo
