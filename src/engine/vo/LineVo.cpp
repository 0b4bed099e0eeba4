/*
 * Slope, intercept and extents are worked out once in the constructor, so a segment with other
 * ends has to be built anew, not edited through pt1 and pt2.
 */
#include "engine/vo/LineVo.h"

#include <cmath>
#include <limits>

namespace engine::vo {

LineVo::LineVo(const platform::Point& p1, const platform::Point& p2) : pt1(p1), pt2(p2) {
  minX = std::min(p1.x, p2.x);
  maxX = std::max(p1.x, p2.x);
  minY = std::min(p1.y, p2.y);
  maxY = std::max(p1.y, p2.y);
  if (isVertical()) {
    k = std::numeric_limits<double>::quiet_NaN();
    b = p1.x;
  } else {
    // From (0, 10) to (100, 60) k is 0.5 and b is 10, so getY(40) gives 30.
    k = (p2.y - p1.y) / (p2.x - p1.x);
    b = p1.y - k * p1.x;
  }
}

bool LineVo::isVertical() const { return std::abs(pt2.x - pt1.x) < 1; }

// Answers for the endless line; a caller that wants the segment alone tests containX first.
double LineVo::getY(double x) const { return k * x + b; }

double LineVo::getX(double y) const {
  // Avoids dividing by zero. A vertical segment passes this test, but its NaN slope makes the
  // answer NaN too.
  if (k == 0) return std::numeric_limits<double>::quiet_NaN();
  return (y - b) / k;
}

double LineVo::getLength() const { return platform::Point::distance(pt1, pt2); }

double LineVo::getAngle() const { return std::atan2(pt2.y - pt1.y, pt2.x - pt1.x); }

std::vector<LineVo> LineVo::parseLines(const std::vector<platform::Point>& points) {
  std::vector<LineVo> out;
  for (size_t i = 1; i < points.size(); ++i) out.emplace_back(points[i - 1], points[i]);
  return out;
}

}  // namespace engine::vo
