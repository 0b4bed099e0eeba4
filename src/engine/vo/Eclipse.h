#pragma once
// An axis-aligned ellipse that gives its upper and lower y for x. Outside it both answers are
// NaN, so every comparison with them fails.
#include <array>

#include "platform/core/Geom.h"

namespace engine::vo {

class Eclipse {
 public:
  Eclipse(const platform::Point& c, double pa, double pb) : center(c), a(pa), b(pb), aa(pa * pa), bb(pb * pb) {}

  platform::Point center;
  double a, b, aa, bb;

  // [upper y, lower y].
  std::array<double, 2> getY(double x) const;
};

}  // namespace engine::vo
