// A floor resolving drops: fixtures front to back, then limits, areas once each, the first
// answering line, the glide and fall there, and the depth sort.
#include "app/Constant.h"
#include "engine/floor/FloorTest.h"

using app::Constant;
using engine::base::InteractiveObj;

using DropResolution = FloorTest;

TEST_F(DropResolution, MarkersBecomeAreasAndLinesInOrderAndAreRemoved) {
  auto f = makeFloor("[" + areaMarker("Disable2Bottom", 100, 200, 160, 80) + ", " +
                     lineMarker({{0, 500}, {300, 520}, {600, 500}}) + ", " + areaMarker("Disable2BottomLeft", 400, 200, 100, 50) +
                     ", {\"symbol\": \"test::Plain\", \"at\": [700, 100]}, " + lineMarker({{0, 900}, {2000, 900}}, true) + "]");
  EXPECT_EQ(f->getChildByName("areaViews"), nullptr);
  EXPECT_EQ(f->maxX, 2000);
  EXPECT_EQ(f->minX, 0);
  ASSERT_EQ(f->disableAreas.size(), 3u);
  EXPECT_EQ(f->disableAreas[0].rect, platform::Rectangle(100, 200, 160, 80));
  ASSERT_EQ(f->disableAreas[0].adjustMethods.size(), 1u);
  EXPECT_EQ(f->disableAreas[0].adjustMethods[0].direction, "y");
  EXPECT_EQ(f->disableAreas[0].adjustMethods[0].offset, 10);
  ASSERT_EQ(f->disableAreas[1].adjustMethods.size(), 2u);
  EXPECT_EQ(f->disableAreas[1].adjustMethods[1].direction, "x");
  EXPECT_EQ(f->disableAreas[1].adjustMethods[1].offset, -10);
  EXPECT_TRUE(f->disableAreas[2].adjustMethods.empty()) << "a clip that is no marker pushes nothing";
  ASSERT_EQ(f->disableTrapezoids.size(), 3u);
  EXPECT_EQ(f->disableTrapezoids[0].direction, 1);
  EXPECT_EQ(f->disableTrapezoids[1].line.pt1, platform::Point(300, 520));
  EXPECT_EQ(f->disableTrapezoids[2].direction, -1);
}

TEST_F(DropResolution, WithoutAreaViewsOnlyTheLimitsApply) {
  auto f = makeFloor("[]", false);
  EXPECT_TRUE(f->disableAreas.empty());
  EXPECT_TRUE(f->disableTrapezoids.empty());
  auto o = held(*f, 1990, 1300);
  dropOn(*f, o);
  EXPECT_EQ(o->parent(), f->childContainer.get());
  EXPECT_EQ(landing(*o), platform::Point(1980, 1080));
}

TEST_F(DropResolution, TheFixtureDrawnInFrontGetsTheDrop) {
  auto f = makeFloor("[]");
  auto back = platform::make<Catcher>(), front = platform::make<Catcher>();
  for (auto& c : {back, front}) {
    c->graphics.beginFill(0);
    c->graphics.drawRect(0, 0, 200, 200);
    c->setX(500), c->setY(500);
    f->container->addChild(c);
  }
  auto o = held(*f, 600, 650);
  dropOn(*f, o);
  EXPECT_EQ(front->taken, 1);
  EXPECT_EQ(back->taken, 0);
  EXPECT_TRUE(traced("handle drop"));
  // The last handler is passed on: the one in front refuses, the one behind takes it.
  auto p = held(*f, 600, 650);
  dropOn(*f, p, front.get());
  EXPECT_EQ(back->taken, 1);
}

TEST_F(DropResolution, LimitsTable) {
  struct Case {
    double x, y;         // origin (bottom centre) of a 40 x 40 thing
    double endX, endY;   // where it settles
  } cases[] = {
      {500, 1200, 500, 1080},  // bottom 1200: back up to 1080
      {500, 30, 500, 40},      // top -10: down to 0
      {10, 500, 20, 500},      // left edge -10: to minX
      {1990, 500, 1980, 500},  // right edge 2010: to maxX
      {500, 500, 500, 500},    // inside: stays
  };
  auto f = makeFloor("[]");
  for (auto& c : cases) {
    auto o = held(*f, c.x, c.y);
    dropOn(*f, o);
    EXPECT_EQ(landing(*o), platform::Point(c.endX, c.endY)) << c.x << "," << c.y;
  }
  f->minX = 300;
  auto o = held(*f, 250, 500);
  dropOn(*f, o);
  EXPECT_EQ(landing(*o), platform::Point(320, 500));
}

TEST_F(DropResolution, BroughtUpFromBelowTheFloorAndThenPushedByAnArea) {
  // An area just above the bottom limit catches what the limit brings up.
  auto f = makeFloor("[" + areaMarker("Disable2Up", 400, 1000, 200, 100) + "]");
  auto o = held(*f, 500, 1200);
  dropOn(*f, o);
  EXPECT_EQ(landing(*o), platform::Point(500, 990));
}

TEST_F(DropResolution, EachAreaPushesOnceEvenWhenTheyPushBackAndForth) {
  // A pushes down into B, B pushes up into A: one push each, in one pass or two.
  auto f = makeFloor("[" + areaMarker("Disable2Bottom", 400, 400, 200, 100) + ", " +
                     areaMarker("Disable2Up", 400, 500, 200, 100) + "]");
  auto o = held(*f, 500, 450);
  dropOn(*f, o);
  // A: bottom to 510; B: bottom from 510 to 490 (10 above B's top).
  EXPECT_EQ(landing(*o), platform::Point(500, 490));
  // B listed first: nothing in B at first, A pushes into B, a second pass lets B push.
  auto g = makeFloor("[" + areaMarker("Disable2Up", 400, 500, 200, 100) + ", " +
                     areaMarker("Disable2Bottom", 400, 400, 200, 100) + "]");
  auto p = held(*g, 500, 450);
  dropOn(*g, p);
  EXPECT_EQ(landing(*p), platform::Point(500, 490));
}

TEST_F(DropResolution, TheFirstAnsweringLineDecidesEvenWithAZeroPush) {
  auto f = makeFloor("[" + lineMarker({{0, 600}, {1000, 600}}) + ", " + lineMarker({{0, 700}, {1000, 700}}) + "]");
  struct Case {
    double y, endY;
  } cases[] = {
      {500, 600},  // above both: the first brings it down to 600
      {600, 600},  // on the first: a zero push, the second is not asked
      {650, 700},  // below the first, above the second
      {800, 800},  // below both
  };
  for (auto& c : cases) {
    auto o = held(*f, 500, c.y);
    dropOn(*f, o);
    EXPECT_EQ(landing(*o), platform::Point(500, c.endY)) << c.y;
  }
  // The line pushes after the areas have moved the object.
  auto g = makeFloor("[" + areaMarker("Disable2Up", 400, 550, 200, 100) + ", " + lineMarker({{0, 600}, {1000, 600}}) + "]");
  auto o = held(*g, 500, 620);
  dropOn(*g, o);
  EXPECT_EQ(landing(*o), platform::Point(500, 600)) << "up to 540 by the area, then down onto the line";
}

TEST_F(DropResolution, ASegmentWithoutSlopeMovesNothingByNaN) {
  auto f = makeFloor("[" + lineMarker({{500, 100}, {500.5, 900}}) + ", " + lineMarker({{0, 950}, {1000, 950}}) + "]");
  auto o = held(*f, 500.2, 300);
  dropOn(*f, o);
  auto end = landing(*o);
  EXPECT_FALSE(std::isnan(end.x) || std::isnan(end.y));
  EXPECT_EQ(end, platform::Point(500.2, 950)) << "the sloped line below answers instead";
}

TEST_F(DropResolution, LaidDownThingsGlideAndFallThereAndAreSortedWhereTheyLand) {
  auto f = makeFloor("[" + lineMarker({{0, 800}, {2000, 800}}) + "]");
  auto a = thing(40, 40), b = thing(40, 40);
  a->setX(300), a->setY(790);
  b->setX(700), b->setY(810);
  f->childContainer->addChild(a);
  f->childContainer->addChild(b);
  // Dropped in the sky: it will fall to 800, between a (790) and b (810).
  auto o = held(*f, 500, 300);
  dropOn(*f, o);
  auto& c = *f->childContainer;
  EXPECT_EQ(c.getChildIndex(a.get()), 0);
  EXPECT_EQ(c.getChildIndex(o.get()), 1);
  EXPECT_EQ(c.getChildIndex(b.get()), 2);
  settle(*o);
  EXPECT_DOUBLE_EQ(o->y(), 800);
  // Not sorted when the floor says so.
  f->canSort = false;
  auto p = held(*f, 100, 900);
  dropOn(*f, p);
  EXPECT_EQ(c.getChildIndex(p.get()), c.numChildren() - 1);
}

TEST_F(DropResolution, AThingDroppedWhereNothingActsStaysAndIsSorted) {
  auto f = makeFloor("[]");
  auto low = thing(40, 40);
  low->setX(100), low->setY(900);
  f->childContainer->addChild(low);
  auto o = held(*f, 500, 600);
  auto before = o->localToGlobal({0, 0});
  dropOn(*f, o);
  EXPECT_EQ(o->localToGlobal({0, 0}), before) << "no jump on the screen";
  frames(1);
  EXPECT_FALSE(o->isMoving()) << "its zero move ends in the first frame";
  EXPECT_EQ(o->y(), 600);
  EXPECT_EQ(f->childContainer->getChildIndex(o.get()), 0);
}

TEST_F(DropResolution, BreakableThingsBreakAfterAFallOfMoreThan200) {
  struct Plate : InteractiveObj {
    int broke = 0;
    bool canBreakup() override { return true; }
    void breakup() override { ++broke; }
  };
  auto f = makeFloor("[" + lineMarker({{0, 800}, {2000, 800}}) + "]");
  for (double y : {500.0, 650.0}) {
    auto p = platform::make<Plate>();
    p->graphics.beginFill(0);
    p->graphics.drawRect(-20, -10, 40, 10);
    dragLayer_ = dragLayer_ ? dragLayer_ : platform::make<platform::Sprite>();
    if (!dragLayer_->parent()) world_->addChild(dragLayer_);
    p->setX(300), p->setY(y);
    dragLayer_->addChild(p);
    engine::vo::TouchedPointItem item(p);
    f->handleDrop(item);
    settle(*p);
    EXPECT_EQ(p->broke, y == 500 ? 1 : 0) << "a fall of " << 800 - y;
  }
}
