/*
 * Finds y for x by solving the curve's x equation for t, then putting that t into its y equation.
 */
#include "engine/vo/BezierVo.h"

#include <cmath>

#include "engine/vo/LineVo.h"

namespace engine::vo {

double BezierVo::yAt(double t) const {
  return (1 - t) * (1 - t) * anchor1.y + 2 * t * (1 - t) * controlPt.y + t * t * anchor2.y;
}

std::optional<ResultVo> BezierVo::getY(double x) const {
  // Terms of a*t*t + bb*t + c = 0. With x running 0, 20 (control), 100 and x = 35 they are 60, 40
  // and -35, so the roots are 0.5 and about -1.17, and t = 0.5 is used.
  double a = anchor1.x + anchor2.x - 2 * controlPt.x;
  if (std::abs(a) < 0.01) {
    double y = LineVo(anchor1, anchor2).getY(x);
    return ResultVo{y};
  }
  double bb = 2 * (controlPt.x - anchor1.x);
  double c = anchor1.x - x;
  // A negative discriminant gives NaN roots, which fail both range tests below.
  double r = std::sqrt(bb * bb - 4 * a * c) / (2 * a);
  double mid = -bb / (2 * a);
  double t1 = mid + r, t2 = mid - r;
  // Where the curve doubles back both roots can fit; t1 wins, which is the larger t when a is
  // positive and the smaller when it is negative.
  if (t1 >= 0 && t1 <= 1) return ResultVo{yAt(t1)};
  if (t2 >= 0 && t2 <= 1) return ResultVo{yAt(t2)};
  return std::nullopt;
}

}  // namespace engine::vo
