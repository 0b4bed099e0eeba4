// Floor geometry: segments, curves, ellipses, no-go areas and lines, as tables of cases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vo/BezierVo.h"
#include "engine/vo/DisableArea.h"
#include "engine/vo/DisableTrapezoid.h"
#include "engine/vo/Eclipse.h"
#include "engine/vo/LineVo.h"

using engine::vo::AdjustMethod;
using engine::vo::BezierVo;
using engine::vo::DisableArea;
using engine::vo::DisableTrapezoid;
using engine::vo::Eclipse;
using engine::vo::LineVo;
using platform::Point;
using platform::Rectangle;

TEST(LineVo, SlopeInterceptAndSpan) {
  LineVo l({0, 0}, {100, 50});
  EXPECT_DOUBLE_EQ(l.k, 0.5);
  EXPECT_DOUBLE_EQ(l.b, 0);
  EXPECT_DOUBLE_EQ(l.getY(40), 20);
  EXPECT_DOUBLE_EQ(l.getX(20), 40);
  EXPECT_TRUE(l.containX(100));
  EXPECT_TRUE(l.containX(0));
  EXPECT_FALSE(l.containX(100.5));
  EXPECT_FALSE(l.containX(-0.01));
  EXPECT_NEAR(l.getLength(), std::hypot(100, 50), 1e-9);
  EXPECT_NEAR(l.getAngle(), std::atan2(50, 100), 1e-12);
  // Bounds come from either end, whichever order the points are given in.
  LineVo back({100, 50}, {0, 0});
  EXPECT_EQ(back.minX, 0);
  EXPECT_EQ(back.maxX, 100);
  EXPECT_EQ(back.minY, 0);
  EXPECT_EQ(back.maxY, 50);
  EXPECT_NEAR(back.getAngle(), std::atan2(-50, -100), 1e-12);
}

TEST(LineVo, SegmentsLessThanOneUnitWideAreVertical) {
  struct Case {
    Point a, b;
    bool vertical;
  } cases[] = {
      {{10, 0}, {10.5, 80}, true},
      {{10, 0}, {10, 80}, true},
      {{10, 0}, {9.01, 80}, true},
      {{10, 0}, {11, 80}, false},
      {{10, 0}, {9, 80}, false},
  };
  for (auto& c : cases) {
    LineVo l(c.a, c.b);
    EXPECT_EQ(l.isVertical(), c.vertical) << c.b.x;
    if (c.vertical) {
      EXPECT_TRUE(std::isnan(l.k));
      EXPECT_EQ(l.b, c.a.x);
      EXPECT_TRUE(std::isnan(l.getY(10)));
    } else {
      EXPECT_FALSE(std::isnan(l.getY(10)));
    }
  }
  // A horizontal segment has no x for a y.
  EXPECT_TRUE(std::isnan(LineVo({0, 5}, {10, 5}).getX(5)));
  EXPECT_TRUE(std::isnan(LineVo({0, 5}, {10, 5}).getX(7)));
}

TEST(LineVo, ParseLinesJoinsConsecutivePoints) {
  auto lines = LineVo::parseLines({{0, 0}, {10, 10}, {30, 10}, {40, 0}});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].pt1, Point(10, 10));
  EXPECT_EQ(lines[1].pt2, Point(30, 10));
  EXPECT_EQ(lines[2].pt2, Point(40, 0));
  EXPECT_TRUE(LineVo::parseLines({{0, 0}}).empty());
  EXPECT_TRUE(LineVo::parseLines({}).empty());
}

TEST(BezierVo, YForXTable) {
  struct Case {
    Point a1, a2, c;
    double x;
    bool has;
    double y;
  } cases[] = {
      // a = 0: the chord, not the curve's 50.
      {{0, 0}, {100, 0}, {50, 100}, 50, true, 0},
      // the chord answers even outside the anchors
      {{0, 0}, {100, 100}, {50, 0}, 150, true, 150},
      // t1 ~ 0.3615 lies in [0, 1]
      {{0, 0}, {100, 0}, {80, 100}, 50, true, 46.16},
      // ends of the curve
      {{0, 0}, {100, 0}, {80, 100}, 0, true, 0},
      {{0, 0}, {100, 0}, {80, 100}, 100, true, 0},
      // beyond the anchors: no root in [0, 1]
      {{0, 0}, {100, 0}, {80, 100}, 130, false, 0},
      {{0, 0}, {100, 0}, {80, 100}, -5, false, 0},
      // curve folding back in x: past its turning point the root is not real
      {{0, 0}, {0, 100}, {100, 50}, 80, false, 0},
      {{0, 0}, {0, 100}, {100, 50}, 25, true, 14.6447},  // t1 ~ 0.146 wins over t2
  };
  for (auto& c : cases) {
    auto r = BezierVo(c.a1, c.a2, c.c).getY(c.x);
    ASSERT_EQ(r.has_value(), c.has) << "x " << c.x << " control " << c.c.x;
    if (c.has) {
      EXPECT_NEAR(r->value, c.y, 0.01) << "x " << c.x;
    }
  }
}

TEST(Eclipse, UpperAndLowerY) {
  Eclipse e({0, 0}, 100, 50);
  auto in = e.getY(60);
  EXPECT_NEAR(in[0], -40, 1e-9);
  EXPECT_NEAR(in[1], 40, 1e-9);
  auto edge = e.getY(100);
  EXPECT_NEAR(edge[0], 0, 1e-9);
  auto out = e.getY(120);
  EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[1]));
  // Comparisons with the missing values all fail.
  EXPECT_FALSE(out[0] < 10 || out[0] > 10 || out[0] == 10);
  Eclipse off({500, 300}, 40, 20);
  auto y = off.getY(500);
  EXPECT_NEAR(y[0], 280, 1e-9);
  EXPECT_NEAR(y[1], 320, 1e-9);
}

namespace {
// A rectangle by its left, right and bottom (30 tall).
Rectangle rb(double left, double right, double bottom) { return {left, bottom - 30, right - left, 30}; }

DisableArea marker(const std::string& kind, const Rectangle& r) {
  DisableArea a(r);
  auto Y = AdjustMethod::Y, X = AdjustMethod::X;
  if (kind == "Bottom") a.addAdjustPolicy({Y, 10});
  if (kind == "Up") a.addAdjustPolicy({Y, -10});
  if (kind == "Left") a.addAdjustPolicy({X, -10});
  if (kind == "Right") a.addAdjustPolicy({X, 10});
  if (kind == "BottomLeft") a.addAdjustPolicy({Y, 10}), a.addAdjustPolicy({X, -10});
  if (kind == "BottomRight") a.addAdjustPolicy({Y, 10}), a.addAdjustPolicy({X, 10});
  return a;
}
}  // namespace

TEST(DisableArea, PushOutRulesTable) {
  const Rectangle A{0, 0, 200, 100};
  struct Case {
    const char* kind;
    Rectangle r;
    bool push;
    double dx, dy;
  } cases[] = {
      // Y +10: bottom 10 below the area
      {"Bottom", rb(50, 150, 50), true, 0, 60},
      {"Bottom", rb(-100, 100, 50), false, 0, 0},   // centre x 0, on the edge: strict
      {"Bottom", rb(-99.6, 100, 50), true, 0, 60},  // centre just inside
      {"Bottom", rb(50, 150, 100), false, 0, 0},    // bottom on the band's lower edge
      {"Bottom", rb(50, 150, 0), false, 0, 0},      // bottom on the band's upper edge
      {"Bottom", rb(50, 150, 130), false, 0, 0},    // below the area: the top overlapping is not enough
      // Y -10: bottom 10 above the area
      {"Up", rb(50, 150, 50), true, 0, -60},
      {"Up", rb(150, 240, 99), true, 0, -109},
      {"Up", rb(210, 300, 50), false, 0, 0},
      // X -10: any overlap in x, right edge 10 left of the area
      {"Left", rb(150, 250, 50), true, -260, 0},
      {"Left", rb(-50, 10, 50), true, -20, 0},
      {"Left", rb(-50, 0, 50), false, 0, 0},        // touching the left edge only
      {"Left", rb(200, 250, 50), false, 0, 0},      // touching the right edge only
      {"Left", rb(150, 250, 120), false, 0, 0},
      // X +10: only when the left edge lies inside, left edge 10 right of the area
      {"Right", rb(150, 250, 50), true, 60, 0},
      {"Right", rb(-50, 100, 50), false, 0, 0},     // left edge outside
      {"Right", rb(0, 100, 50), false, 0, 0},       // left edge on the boundary
      // corners push down and sideways at once, each rule against the rectangle as it came in
      {"BottomLeft", rb(150, 250, 50), true, -260, 0},  // centre on the edge: the X rule alone
      {"BottomLeft", rb(120, 180, 50), true, -190, 60},
      {"BottomRight", rb(120, 180, 50), true, 90, 60},
      {"BottomRight", rb(-20, 40, 50), true, 0, 60},  // left edge outside: only Y
      // an area without rules never pushes
      {"None", rb(50, 150, 50), false, 0, 0},
  };
  for (auto& c : cases) {
    auto a = marker(c.kind, A);
    auto p = a.adjust(c.r);
    ASSERT_EQ(p.has_value(), c.push) << c.kind << " left " << c.r.x << " bottom " << c.r.bottom();
    if (c.push) {
      EXPECT_DOUBLE_EQ(p->x, c.dx) << c.kind << " left " << c.r.x;
      EXPECT_DOUBLE_EQ(p->y, c.dy) << c.kind << " left " << c.r.x;
    }
  }
}

TEST(DisableTrapezoid, LinePushTable) {
  LineVo flat({0, 100}, {200, 100});
  LineVo slope({0, 100}, {200, 200});
  LineVo vertical({100, 0}, {100.5, 300});
  struct Case {
    const LineVo* line;
    int dir;
    Rectangle r;
    bool push;
    double dy;
  } cases[] = {
      {&flat, 1, rb(30, 70, 80), true, 20},
      {&flat, 1, rb(30, 70, 120), false, 0},
      {&flat, 1, rb(30, 70, 100), true, 0},    // on the line: an answer of zero
      {&flat, 1, rb(190, 210, 80), true, 20},  // centre on the end: both ends included
      {&flat, 1, rb(200, 240, 80), false, 0},  // centre beyond the segment
      {&flat, -1, rb(30, 70, 120), true, -20},
      {&flat, -1, rb(30, 70, 80), false, 0},
      {&flat, -1, rb(30, 70, 100), true, 0},
      {&slope, 1, rb(80, 120, 100), true, 50},  // line at x 100 is y 150
      {&slope, -1, rb(80, 120, 170), true, -20},
      // a segment without slope never pushes (no NaN moves)
      {&vertical, 1, rb(80, 120.4, 50), false, 0},
      {&vertical, -1, rb(80, 120.4, 50), false, 0},
  };
  for (auto& c : cases) {
    DisableTrapezoid t(*c.line, c.dir);
    auto p = t.handleView(c.r);
    ASSERT_EQ(p.has_value(), c.push) << "dir " << c.dir << " bottom " << c.r.bottom() << " left " << c.r.x;
    if (c.push) {
      EXPECT_EQ(p->x, 0);
      EXPECT_DOUBLE_EQ(p->y, c.dy);
    }
  }
}
