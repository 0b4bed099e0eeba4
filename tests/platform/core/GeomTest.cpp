/*
 * Checks rectangle and matrix arithmetic against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Geom.h"

using namespace platform;

// A negative width is stored as given and not turned round, so the rectangle counts as empty. The
// point 8, 15 is outside even though 8 lies between 5 and 10.
TEST(Rectangle, UnnormalisedRectanglesKeepTheirSign) {
  Rectangle r(10, 10, -5, 20);
  EXPECT_EQ(r.width, -5);
  EXPECT_TRUE(r.isEmpty());
  EXPECT_FALSE(r.contains(8, 15));
  EXPECT_FALSE(r.intersects({0, 0, 100, 100}));
}

// The left and top edges belong to a rectangle, the right and bottom ones do not. Where there is
// no overlap, the intersection is the default rectangle.
TEST(Rectangle, OperationsTable) {
  struct Case {
    Rectangle a, b;
    bool intersects;
    Rectangle inter;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {10, 0, 5, 5}, false, {}},  // touching edges do not intersect
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true, {2, 2, 3, 3}},
      {{0, 0, 10, 10}, {-5, -5, 3, 3}, false, {}},
      {{0, 0, 0, 10}, {0, 0, 10, 10}, false, {}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.a.intersects(c.b), c.intersects);
    EXPECT_EQ(c.a.intersection(c.b), c.inter);
  }
  Rectangle r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains(0, 0));
  EXPECT_FALSE(r.contains(10, 5));  // right edge is outside
  r.offset(3, -2);
  EXPECT_EQ(r, Rectangle(3, -2, 10, 10));
}

// Each call applies after those before it, so the order matters: a translate made first would be
// scaled and turned too.
TEST(Matrix, ComposeAndInvert) {
  Matrix m;
  m.scale(2, 3);
  m.rotate(M_PI / 2);
  m.translate(5, 7);
  Point p = m.transformPoint({1, 1});
  // scale → (2,3); rotate 90° → (-3,2); translate → (2,9)
  EXPECT_NEAR(p.x, 2, 1e-9);
  EXPECT_NEAR(p.y, 9, 1e-9);
  Point back = m.inverted().transformPoint(p);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 1, 1e-9);
}
