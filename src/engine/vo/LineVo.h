#pragma once
// A straight segment of floor art: slope and intercept, y for x and x for y, and the x span.
// A segment whose ends lie less than 1 unit apart in x counts as vertical: it has no slope
// (k is NaN) and b holds its x, so getY answers NaN and every comparison with it fails.
#include <vector>

#include "platform/core/Geom.h"

namespace engine::vo {

class LineVo {
 public:
  LineVo(const platform::Point& p1, const platform::Point& p2);

  platform::Point pt1, pt2;
  double k = 0, b = 0;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;

  bool isVertical() const;
  double getY(double x) const;
  // NaN for a horizontal segment.
  double getX(double y) const;
  // Both ends included.
  bool containX(double x) const { return minX <= x && x <= maxX; }
  double getLength() const;
  // Direction from pt1 to pt2 in radians.
  double getAngle() const;

  // Segments joining each point to the next; fewer than two points give none.
  static std::vector<LineVo> parseLines(const std::vector<platform::Point>& points);
};

}  // namespace engine::vo
