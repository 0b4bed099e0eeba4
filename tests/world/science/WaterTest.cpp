// The science hall's water: where characters swim (below the water's art, bobbing, left where
// they were let go) or stand on the bank, where objects sink, lie or float, and the turtle.
#include <cmath>

#include "support/AssetContract.h"
#include "world/science/ScienceTest.h"

using platform::Point;
using world::kejiguan::Turtle;
using world::kejiguan::WaterArea;

class WaterTest : public ScienceTest {};

TEST_F(WaterTest, ArtHoldsWhatTheCodeUses) {
  EXPECT_TRUE(AssetContract(WaterArea::CLASS_NAME).child("turtle").check());
  EXPECT_TRUE(AssetContract(Turtle::CLASS_NAME).child("water").check());
  EXPECT_TRUE(AssetContract(world::kejiguan::Frog::CLASS_NAME).frames(4).child("water").check());
  EXPECT_TRUE(AssetContract(world::kejiguan::LongChair::CLASS_NAME).child("hitView").check());
  // Swimmers under all the water's art, the bank and objects over it, the turtle on top.
  auto& w = water();
  EXPECT_EQ(w.getChildIndex(&w.waterSprite()), 0);
  EXPECT_EQ(w.getChildIndex(&w.topSprite()), w.numChildren() - 1);
  EXPECT_EQ(turtle().parent(), &w.topSprite());
}

TEST_F(WaterTest, ACharacterSwimsOrStandsOnTheBankByWhereItIsLetGo) {
  struct Case {
    Point at;       // the character's origin, water space
    bool swims;
    Point ends;     // where it ends, water space
  } cases[] = {
      {{-300, 200}, true, {-300, 200}},   // the swim line lies at y 355.04 there
      {{-300, 400}, false, {-300, 400}},  // below it: on the bank
      {{-450, 100}, true, {-400, 100}},   // set to x -400 at once
      {{-200, 700}, false, {-200, 514}},  // never lower than 514
      {{100, 120}, true, {100, 120}},
      {{100, 140}, false, {100, 140}},
  };
  int id = 1;
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    auto p = person(id++);
    dropAt(p, fromWater(c.at));
    auto& w = water();
    EXPECT_EQ(p->parent(), c.swims ? static_cast<platform::DisplayObject*>(&w.waterSprite()) : &w.topSprite());
    EXPECT_EQ(p->isFloating, c.swims);
    Point got = inWater(*p);
    EXPECT_NEAR(got.x, c.ends.x, 1e-6);
    EXPECT_NEAR(got.y, c.ends.y, 1e-6);
    // Nothing settles it afterwards; a swimmer only bobs around where it was let go.
    waitMs(1500);
    got = inWater(*p);
    EXPECT_NEAR(got.x, c.ends.x, 1e-6);
    EXPECT_NEAR(got.y, c.ends.y, c.swims ? 16 : 1e-6);
  }
}

TEST_F(WaterTest, ASwimmerIsKeptInsideTheWaterOnTheRightAndTheWaterRefusesCharactersBeyondIt) {
  auto p = person(2);
  // Far right and high: moved left and down until its box is inside the water at once.
  dropAt(p, fromWater({530, -600}));
  ASSERT_EQ(p->parent(), &water().waterSprite());
  auto r = p->getValidRect(&water());
  EXPECT_NEAR(r.right(), WaterArea::SWIM_RIGHT, 1e-6);
  EXPECT_NEAR(r.top(), WaterArea::SWIM_TOP, 1e-6);
  // At x 600 the water does not take it: the hall's floor does, right of its left limit.
  auto q = person(3);
  dropAt(q, fromWater({600, 300}));
  EXPECT_EQ(q->parent(), store()->childContainer.get());
  waitMs(2000);
  EXPECT_GE(q->getValidRect(&inside()).left(), store()->minX - 1e-6);
}

TEST_F(WaterTest, ObjectsSinkOntoTheSlopeLieOnTheBankOrFloatInTheWater) {
  struct Case {
    const char* what;
    Point at;  // the box's bottom centre, water space
    bool inWater;
    double bottom;  // where its bottom ends
    double dxCentre;  // how far its centre moves right
  } cases[] = {
      {"right part, centred at x 400: on the bank", {400, 300}, false, 300, 0},
      {"right part, left of the shore line", {200, 300}, true, 300, 0},
      {"right part, bottom above 200 sinks to 200", {100, 150}, true, 200, 0},
      {"right part, bottom below 508 rises to it", {100, 600}, true, 508, 0},
      // On the left it sinks onto the slope under its centre, then keeps its left edge right of
      // where the centre met the slope: half its width.
      {"left part, sinks onto the slope", {-300, 100}, true, 441.551, 30},
      // Let go below the slope's end, it is first lifted to 508, which is still above the
      // slope there: it goes on down onto the slope instead of hanging above it.
      {"left part, lifted off the front edge, then onto the slope", {-380, 600}, true, 513.941, 30},
      {"left part, kept off the wall", {-520, 100}, true, 0, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto box = std::make_shared<Spy>();
    dropAt(box, fromWater(c.at));
    EXPECT_EQ(box->parent(), &water().topSprite());
    EXPECT_EQ(box->count("InWater"), c.inWater ? 1 : 0);
    EXPECT_EQ(box->count("waterFloat"), 0);
    waitMs(2000);
    auto r = box->getValidRect(&water());
    if (c.at.x > -500) {
      EXPECT_NEAR(r.bottom(), c.bottom, 0.01);
      EXPECT_NEAR(r.x + r.width / 2, c.at.x + c.dxCentre, 0.01);
    } else {
      // First no further left than -400 (its origin), then its left edge is kept at -510 or
      // more, then it sinks onto the slope and keeps its left edge off it.
      const auto& slope = water().slopeLine;
      double cx = -400;
      EXPECT_NEAR(r.bottom(), slope.getY(cx), 0.01);
      EXPECT_NEAR(r.x, cx, 0.01);
    }
  }
}

TEST_F(WaterTest, TheTurtleShowsItsRippleInTheWaterAndHidesItWhileHeld) {
  auto& t = turtle();
  auto* ripple = t.getChildByName("water");
  ASSERT_TRUE(ripple);
  EXPECT_TRUE(ripple->visible());
  // Its box is fixed around its position, whatever its art covers.
  auto r = t.getValidRect(&water());
  EXPECT_NEAR(r.x, t.x() - 79, 1e-9);
  EXPECT_NEAR(r.y, t.y() - 60, 1e-9);
  EXPECT_NEAR(r.width, 155, 1e-9);
  EXPECT_NEAR(r.height, 101, 1e-9);
  // Picked up: frame 1 and no ripple; let go in the water on the right, it swims again.
  scrollTo(700);
  auto p = stageOf(t);
  down(1, p);
  EXPECT_FALSE(ripple->visible());
  EXPECT_EQ(t.currentFrame(), 1);
  Point target = water().localToGlobal({150, 350});
  move(1, target);
  up(1, target);
  EXPECT_EQ(t.parent(), &water().topSprite());
  EXPECT_TRUE(ripple->visible());
  // Let go on the bank right of the shore line it stays dry.
  down(2, stageOf(t));
  Point bank = water().localToGlobal({420, 350});
  move(2, bank);
  up(2, bank);
  EXPECT_EQ(t.parent(), &water().topSprite());
  EXPECT_FALSE(ripple->visible());
}

TEST_F(WaterTest, ASwimmerLeftInTheHallIsStillSwimmingThereWhenTheChildComesBack) {
  auto p = person(4);
  dropAt(p, fromWater({-200, 100}));
  ASSERT_EQ(p->parent(), &water().waterSprite());
  leave();
  enter("kejiguan");
  EXPECT_EQ(p->parent(), &water().waterSprite());
  EXPECT_TRUE(p->isFloating);
  EXPECT_NEAR(inWater(*p).x, -200, 1e-6);
  EXPECT_FALSE(inTray(4));
}
