// The drag road gives a thing to one finger at a time and a finger one thing: a second finger
// on a dragged thing drags nothing, and a finger whose drag has ended moves nothing.
#include <functional>

#include "engine/events/DragEvent.h"
#include "world/quest/HidingPlace.h"
#include "world/seabed/SeaTest.h"

using platform::Point;

class OneFingerPerThingTest : public SeaTest {
 protected:
  // A spy lying on the outdoor floor at a stage point.
  std::shared_ptr<Spy> lying(Point stagePt) { return place<Spy>(ground(), ground().globalToLocal(stagePt)); }
  double floorX() { return game_->floorVo().x(); }
};

TEST_F(OneFingerPerThingTest, TwoFingersOnOneThingDragItOnceAndTheSecondMovesNothingAfterTheFirstLetsGo) {
  struct Case {
    const char* what;
    // Puts the thing on the screen; gives it and the stage point that presses it.
    std::function<std::shared_ptr<platform::DisplayObject>(Point&)> make;
  } cases[] = {
      {"a floor object",
       [&](Point& press) {
         auto a = lying({900, 900});
         press = centre(*a);
         return a;
       }},
      {"the sand castle's stone",
       [&](Point& press) {
         auto* castle = find<world::quest::HidingPlace>("baoZang1");
         game_->moveFloors(game_->screenWidth / 2 - castle->x() - floorX());
         frames(1);
         auto* stone = find("stone2", castle);
         press = centre(*stone);
         return stone->self();
       }},
      {"a character",
       [&](Point& press) {
         auto p = putIn(ground(), 7, ground().globalToLocal({900, 950}));
         frames(1);
         press = stageOf(*p, {0, -50});
         return p;
       }},
  };
  startPlaces();
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Point p;
    auto thing = c.make(p);
    ASSERT_TRUE(thing);
    down(1, p);
    frames(1);
    down(2, p + Point{4, 4});
    frames(1);
    ASSERT_EQ(thing->parent(), game_->dragLayer.get());
    EXPECT_EQ(game_->dragedArr().size(), 1u);
    ASSERT_FALSE(game_->dragedArr().empty());
    EXPECT_EQ(game_->dragedArr()[0]->touchedId, 1);
    // Only the first finger carries it.
    Point before = stageOf(*thing);
    move(1, p + Point{100, -50});
    move(2, p + Point{-300, -100});
    EXPECT_NEAR(stageOf(*thing).x, before.x + 100, 1e-6);
    EXPECT_NEAR(stageOf(*thing).y, before.y - 50, 1e-6);
    up(1, p + Point{100, -50});
    EXPECT_TRUE(game_->dragedArr().empty());
    EXPECT_NE(thing->parent(), game_->dragLayer.get());
    waitMs(1500);
    auto* laidIn = thing->parent();
    Point laid = stageOf(*thing);
    double scroll = floorX();
    // The second finger goes on and lets go: nothing moves.
    move(2, p + Point{-450, -200});
    up(2, p + Point{-450, -200});
    waitMs(1500);
    EXPECT_EQ(thing->parent(), laidIn);
    EXPECT_NEAR(stageOf(*thing).x, laid.x, 1e-6);
    EXPECT_NEAR(stageOf(*thing).y, laid.y, 1e-6);
    EXPECT_EQ(floorX(), scroll);
  }
}

TEST_F(OneFingerPerThingTest, AFingerDragsOneThingAndAThingLaidDownByCodeIsNoLongerDragged) {
  startWorld();
  auto a = lying({700, 900}), b = lying({1200, 900});
  down(1, centre(*a));
  frames(1);
  // Content asks the same finger to drag something else as well: it goes on with the first.
  auto record = std::make_shared<engine::vo::TouchedPointItem>(b);
  record->touchedId = 1;
  record->curPoint = centre(*b);
  engine::events::DragEvent start(engine::events::DragEvent::DRAG_START, nullptr, record);
  b->dispatchEvent(start);
  EXPECT_EQ(b->parent(), &ground());
  ASSERT_EQ(game_->dragedArr().size(), 1u);
  EXPECT_EQ(game_->dragedArr()[0]->view, a);
  // Code lays the dragged thing down: the finger's drag has ended there.
  a->moveByAndRelease({0, 0});
  EXPECT_EQ(a->parent(), &ground());
  EXPECT_TRUE(game_->dragedArr().empty());
  waitMs(1000);
  Point laid = stageOf(*a);
  move(1, {300, 500});
  up(1, {300, 500});
  waitMs(1000);
  EXPECT_EQ(a->parent(), &ground());
  EXPECT_NEAR(stageOf(*a).x, laid.x, 1e-6);
  EXPECT_NEAR(stageOf(*a).y, laid.y, 1e-6);
  EXPECT_EQ(a->count("DragStop"), 1);  // the code drop's
  EXPECT_EQ(a->count("Handled"), 0);
}
