#pragma once
// The far water edge of the show-hall pool: 29 quadratic pieces in the pool's coordinates.
// Below it (greater y) is water.
#include <optional>
#include <vector>

#include "engine/vo/BezierVo.h"

namespace world::biaoyanguan {

class PoolCurve {
 public:
  static constexpr double LEFT = -1181.65, RIGHT = 1606.85;
  static const PoolCurve& instance();
  // The edge's y at x, from the first piece that spans x; none outside the curve.
  std::optional<double> yAt(double x) const;
  const std::vector<engine::vo::BezierVo>& pieces() const { return pieces_; }

 private:
  PoolCurve();
  std::vector<engine::vo::BezierVo> pieces_;
};

}  // namespace world::biaoyanguan
