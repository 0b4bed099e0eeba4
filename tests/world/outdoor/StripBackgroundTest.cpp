// Cutting the outdoor background into strips, culling them and placing the switcher.
#include <gtest/gtest.h>

#include "world/common/StripBackground.h"

using world::common::StripBackground;

TEST(StripBackground, NineStripsForAFullHdScreen) {
  auto spans = StripBackground::plan(19500, 1920);
  ASSERT_EQ(spans.size(), 9u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(spans[i].x, 2304.0 * double(i));
    EXPECT_EQ(spans[i].covered, 2304);
  }
  EXPECT_EQ(spans[8].covered, 19500 - 8 * 2304);
  // The step is rounded to whole units.
  EXPECT_EQ(StripBackground::plan(19500, 1440)[1].x, 1728);
  EXPECT_EQ(StripBackground::plan(19500, 1000.3)[1].x, 1200);
}

TEST(StripBackground, AnUnusableWidthStillEnds) {
  for (double w : {0.0, -5.0, std::nan("")}) {
    auto spans = StripBackground::plan(19500, w);
    EXPECT_EQ(spans.size(), 9u) << w;
  }
}

TEST(StripBackground, AStripShowsWhileItOverlapsTheBand) {
  const double w = 2324;
  struct Case {
    double x, left, right;
    bool shown;
  } cases[] = {
      {1900, 0, 1920, true},       {1940, 0, 1920, false},  // x equals right + 20
      {1939, 0, 1920, true},       {0, 2324, 4244, false},  // its right end is at the left edge
      {0, 2323, 4243, true},       {4608, 3000, 4920, true}, {6912, 3000, 4920, false},
  };
  for (auto& c : cases) EXPECT_EQ(StripBackground::shows(c.x, w, c.left, c.right), c.shown) << c.x << " " << c.left;
}

TEST(StripBackground, TheSwitcherDriftsAcrossTheScreen) {
  // At the left end it stands 160 left of the visible right edge, whatever the width.
  for (double w : {1920.0, 1440.0, 2560.0}) EXPECT_NEAR(StripBackground::switcherX(w, w, 0, 19500, 2500), w - 160, 1e-9);
  // At the far right end of a 1920 screen: 79 right of the left edge.
  double floorX = 1920 - 19500, left = -floorX, right = left + 1920;
  EXPECT_NEAR(StripBackground::switcherX(right, 1920, floorX, 19500, 2500) - left, 79, 1);
}
