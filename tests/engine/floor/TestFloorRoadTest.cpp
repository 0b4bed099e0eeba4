// The test floor's drag road: each finger drags its own object, the action words arrive in
// order, and drops by code are resolved with their last handler.
#include "app/Constant.h"
#include "engine/base/BaseLongChair.h"
#include "engine/base/Reparent.h"
#include "engine/floor/FloorTest.h"

using engine::base::InteractiveObj;

namespace {
// Records the action words an object hears.
struct Heard : InteractiveObj {
  std::vector<std::string> words;
  void doAction(const platform::Value& a) override {
    InteractiveObj::doAction(a);
    words.push_back(actionType(a));
  }
};
}  // namespace

class TestFloorRoad : public FloorTest {
 protected:
  InteractiveObj* named(engine::testfloor::TestFloor& f, const std::string& n) {
    return dynamic_cast<InteractiveObj*>(f.container->getChildByName(n));
  }
};

TEST_F(TestFloorRoad, TwoFingersDragTwoThingsAndEachLiftEndsItsOwn) {
  app::MouseTouch::reset();
  app::MouseTouch::init("Android", true);
  auto* f = startFloor();
  ASSERT_NE(f, nullptr);
  auto* ball = named(*f, "ball1");
  auto* duck = named(*f, "duck1");
  ASSERT_TRUE(ball && duck);
  script("down 1 640 975\ndown 2 960 990");
  EXPECT_EQ(f->road().drags().size(), 2u);
  EXPECT_EQ(ball->parent(), &f->dragLayer());
  EXPECT_EQ(duck->parent(), &f->dragLayer());
  script("move 1 640 700\nmove 2 1000 800\nframes 1");
  EXPECT_EQ(ball->y(), 700);
  EXPECT_EQ(duck->x(), 1000);
  script("up 2 1000 800");
  EXPECT_EQ(f->road().drags().size(), 1u);
  EXPECT_EQ(duck->parent(), f->container.get());
  EXPECT_EQ(ball->parent(), &f->dragLayer()) << "the other finger still drags";
  script("move 1 300 650\nup 1 300 650");
  EXPECT_EQ(f->road().drags().size(), 0u);
  EXPECT_EQ(ball->parent(), f->container.get());
  EXPECT_EQ(ball->x(), 300);
}

TEST_F(TestFloorRoad, ActionWordsOfADragInOrder) {
  auto* f = startFloor();
  auto o = platform::make<Heard>();
  o->graphics.beginFill(0);
  o->graphics.drawRect(-20, -40, 40, 40);
  o->setX(700), o->setY(1000);
  f->container->addChild(o);
  script("drag -9999 700 980 760 990 200");
  ASSERT_GE(o->words.size(), 4u);
  EXPECT_EQ(o->words.front(), "SELECTED");
  EXPECT_EQ(o->words[1], "DragStart");
  EXPECT_EQ(o->words[2], "DragMove");
  EXPECT_EQ(o->words[o->words.size() - 2], "DragStop");
  EXPECT_EQ(o->words.back(), "Handled");
}

TEST_F(TestFloorRoad, ADropByCodeKeepsItsLastHandlerOut) {
  auto* f = startFloor();
  auto* bench = dynamic_cast<engine::base::BaseLongChair*>(f->container->getChildByName("bench"));
  ASSERT_NE(bench, nullptr);
  auto* ball = named(*f, "ball1");
  // Let go from the seat while it still lies over it: it is laid down on the floor instead.
  engine::base::moveInto(bench->holder(), *ball);
  ball->setX(0), ball->setY(-60);
  ball->moveByAndRelease({0, 0}, bench);
  EXPECT_EQ(ball->parent(), f->container.get());
  // Without a last handler the seat takes it.
  engine::base::moveInto(bench->holder(), *ball);
  ball->setX(0), ball->setY(-60);
  ball->moveByAndRelease({0, 0});
  EXPECT_EQ(ball->parent(), &bench->holder());
}

TEST_F(TestFloorRoad, ThingsWithoutAParentAreHandledNotDereferenced) {
  auto* f = startFloor();
  auto lone = thing(40, 40);
  lone->setX(500), lone->setY(900);
  lone->createBornInfo();  // no container to come back to
  lone->reborn();
  EXPECT_TRUE(traced("birth container is gone"));
  lone->doPack(1);
  EXPECT_TRUE(traced("not in a container"));
  engine::vo::TouchedPointItem item(lone);
  f->handleDrop(item);
  EXPECT_EQ(lone->parent(), f->container.get());
  EXPECT_EQ(landing(*lone), platform::Point(500, 900));
}
