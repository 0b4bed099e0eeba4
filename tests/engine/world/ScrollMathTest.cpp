// The world view's own arithmetic: world units, edge scrolling, pan and fling, the scene lift
// and the scroll clamp.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gameapp/DragAutoScroll.h"
#include "engine/gameapp/PanFling.h"
#include "engine/gameapp/SceneLift.h"
#include "engine/gameapp/ScrollClamp.h"
#include "engine/gameapp/WorldUnits.h"

using namespace engine::gameapp;

// The height left under the band is divided by 1080 to get the scale, and the width is divided by
// that scale. A band of 300 leaves 780 / 1080 = 0.722, so 1920 pixels show about 2658 units.
TEST(WorldUnits, FillTheHeightBelowTheBand) {
  struct Case {
    double w, h, band, scale, screenWidth;
  } cases[] = {
      {1920, 1080, 0, 1, 1920},
      {2048, 1536, 0, 1536.0 / 1080, 2048 / (1536.0 / 1080)},
      {2560, 1080, 0, 1, 2560},
      // A 320 x 50 banner on a 1920-wide stage keeps 1920 / 320 x 50 = 300 pixels.
      {1920, 1080, 300, 780.0 / 1080, 1920 / (780.0 / 1080)},
      {2048, 1536, 320, 1216.0 / 1080, 2048 / (1216.0 / 1080)},
  };
  for (auto& c : cases) {
    auto u = WorldUnits::forStage(c.w, c.h, c.band);
    EXPECT_NEAR(u.scale, c.scale, 1e-9) << c.w << "x" << c.h << " band " << c.band;
    EXPECT_NEAR(u.screenWidth, c.screenWidth, 1e-6);
    EXPECT_EQ(u.y, c.band);
  }
}

// A band that leaves no height would make the scale 0 and the width infinite, so the scale falls
// back to 1 and the offset to 0.
TEST(WorldUnits, ABandAsHighAsTheStageIsIgnored) {
  auto u = WorldUnits::forStage(1920, 1080, 1080);
  EXPECT_EQ(u.scale, 1);
  EXPECT_EQ(u.y, 0);
  auto broken = WorldUnits::forStage(1920, 0, 0);
  EXPECT_EQ(broken.scale, 1);
  EXPECT_TRUE(std::isfinite(broken.screenWidth));
}

// The speed falls from 2 at the edge to 0 one fifth of the width in. For 2000 units the zone is
// 400, so 200 gives 2 x (1 - 200 / 400) = 1; the right zone mirrors this with a minus sign.
TEST(DragAutoScroll, GrowsLinearlyInTheEdgeFifths) {
  const double sw = 2000;
  struct Case {
    double px, speed;
  } cases[] = {{0, 2}, {200, 1}, {399, 2 * (1 - 399.0 / 400)}, {400, 0}, {1000, 0}, {1600, 0},
               {1800, -1}, {2000, -2}};
  for (auto& c : cases) EXPECT_NEAR(DragAutoScroll::speedFor(c.px, sw), c.speed, 1e-9) << c.px;
}

// The arguments are value, lower bound, upper bound. Where the bounds cross, the upper one wins.
TEST(ScrollClamp, AScreenWiderThanTheSceneKeepsItsLeftEdge) {
  EXPECT_EQ(clampScroll(-50, -100, 0), -50);
  EXPECT_EQ(clampScroll(-150, -100, 0), -100);
  EXPECT_EQ(clampScroll(20, -100, 0), 0);
  // Lower bound 300 above the upper bound 0: the scene's left end stays at the screen's left.
  EXPECT_EQ(clampScroll(-40, 300, 0), 0);
  EXPECT_EQ(clampScroll(500, 300, 0), 0);
}

// A move returns the distance from the finger's last position, not from the press: 130 - 100 = 30,
// then 125 - 130 = -5.
TEST(PanFling, FollowsOnlyThePanningFinger) {
  PanFling p;
  p.press(3, 100);
  EXPECT_FALSE(p.move(4, 400).has_value());
  EXPECT_EQ(*p.move(3, 130), 30);
  EXPECT_EQ(*p.move(3, 125), -5);
  EXPECT_FALSE(p.release(4));
  EXPECT_TRUE(p.isSliding());
  EXPECT_TRUE(p.release(3));
  EXPECT_FALSE(p.isSliding());
}

TEST(PanFling, HoldFadesTheStepAndCapsTheSpeed) {
  PanFling p;
  p.press(1, 0);
  p.move(1, 40);
  EXPECT_EQ(p.tick(40), 0);  // no scroll while held
  EXPECT_NEAR(p.speed, 40 * 0.95 / 40, 1e-12);
  EXPECT_EQ(p.tick(0), 0);  // a tick without time changes nothing
  EXPECT_NEAR(p.curVal, 40 * 0.95, 1e-12);
  p.move(1, 1040);  // a swipe of 1000 in one move
  p.tick(10);
  EXPECT_EQ(p.speed, 8);
  // The opposite swipe reaches the negative cap, so a new step replaces the old one; a sum of the
  // two would nearly cancel out.
  p.move(1, 40);
  p.tick(10);
  EXPECT_EQ(p.speed, -8);
}

TEST(PanFling, FlingSlowsByAFifthEachTickUntilRest) {
  PanFling p;
  p.press(1, 0);
  p.move(1, 400);
  p.tick(40);
  ASSERT_EQ(p.speed, 8);
  p.release(1);
  double expected = 8;
  int ticks = 0;
  // The limit of 100 ticks turns a fling that never rests into a failure instead of a hang.
  while (p.running() && ticks < 100) {
    // The tick scrolls by the speed it started with and slows down afterwards: the first returns 8
    // x 40 = 320 and leaves 6.4.
    double d = p.tick(40);
    EXPECT_NEAR(d, expected * 40, 1e-9);
    expected *= 0.8;
    if (std::abs(expected) < 0.1) expected = 0;
    EXPECT_NEAR(p.speed, expected, 1e-12);
    ++ticks;
  }
  // 8 x 0.8^n drops under 0.1 at n = 20.
  EXPECT_EQ(ticks, 20);
  EXPECT_FALSE(p.running());
}

TEST(PanFling, ANewPressStopsTheFling) {
  PanFling p;
  p.press(1, 0);
  p.move(1, 100);
  p.tick(40);
  p.release(1);
  p.tick(40);
  // Without a fling still under way here, the zero after the new press would prove nothing.
  ASSERT_GT(p.speed, 0);
  p.press(2, 500);
  EXPECT_EQ(p.speed, 0);
  EXPECT_EQ(p.tick(40), 0);
}

TEST(SceneLift, RunsAtItsSpeedAndEndsOnTheTarget) {
  SceneLift l;
  l.start(-1, 0);
  double y = 0;
  bool ended = false;
  int ticks = 0;
  while (l.running()) {
    y = l.step(40, y, ended);
    ++ticks;
    // The last step lands on the target instead of going the full distance (158.4 would pass 113),
    // so the linear formula holds only before it.
    if (!ended) {
      EXPECT_NEAR(y, -1.32 * 40 * ticks, 1e-9);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(y, -113);
  EXPECT_EQ(ticks, 3);  // 52.8, 105.6, then the last 7.4
  l.start(1, y);
  while (l.running()) y = l.step(40, y, ended);
  EXPECT_EQ(y, 0);
}

// A lift started on its target still takes one step, and that step reports the end.
TEST(SceneLift, AlreadyThereEndsAtOnce) {
  SceneLift l;
  l.start(-1, -113);
  bool ended = false;
  EXPECT_EQ(l.step(40, -113, ended), -113);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(l.running());
}
