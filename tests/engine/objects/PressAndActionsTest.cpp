// A press starts a drag with its record; the action words scale, fit into a hand and float.
#include <cmath>

#include "app/Constant.h"
#include "app/GameData.h"
#include "engine/EngineTest.h"
#include "engine/base/IGiftBox.h"
#include "engine/base/InteractiveObj.h"
#include "engine/events/DragEvent.h"

using engine::base::InteractiveObj;
using engine::events::DragEvent;

namespace {
// The origin is the bottom centre: a 60 by 60 block at (300, 400) covers x 270 to 330 and y 340 to
// 400. Presses in these tests therefore aim a little above the object's y.
std::shared_ptr<InteractiveObj> block(double w = 60, double h = 60) {
  auto o = platform::make<InteractiveObj>();
  o->graphics.beginFill(0x888888);
  o->graphics.drawRect(-w / 2, -h, w, h);
  return o;
}

// Records the drag events that reach a container.
struct DragLog : platform::Object {
  // Filled together with lastHandlers in onDrag, so the same index in both lists means the same
  // event. The records are held by shared pointer and can still be read after the drag is over.
  std::vector<std::pair<std::string, engine::vo::TouchedPointItemPtr>> events;
  std::vector<engine::IDropHandler*> lastHandlers;
  int presses = 0;
  void onDrag(platform::Event& e) {
    auto& d = static_cast<DragEvent&>(e);
    events.emplace_back(d.type(), d.touchedPointItem);
    lastHandlers.push_back(d.lastHandler());
  }
  // Counts presses that get as far as the container. An object that handles its own press has to
  // stop the event, so a count of 0 is the proof.
  void onPress(platform::Event&) { ++presses; }
  void listen(platform::DisplayObject& c) {
    c.addEventListener(DragEvent::DRAG_START, platform::EventListener(this, &DragLog::onDrag));
    c.addEventListener(DragEvent::DRAG_DROP, platform::EventListener(this, &DragLog::onDrag));
    c.addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::EventListener(this, &DragLog::onPress));
  }
};
}  // namespace

using PressAndActions = EngineTest;

// The object stands at scale 0.8 in a world shifted by 10, so a record that mixed up the two
// spaces, or a snapshot that copied the scale, would show in the numbers.
TEST_F(PressAndActions, PressSendsDragStartWithItsRecordAndStopsThePress) {
  auto log = platform::make<DragLog>();
  log->listen(*world_);
  world_->setX(10);  // the parent's space is not the stage's
  auto o = block();
  o->setX(300);
  o->setY(400);
  o->setScale(0.8);
  world_->addChild(o);
  // Stage x 310 less the world's 10 is 300, the object's own x. At scale 0.8 the box reaches from
  // y 352 to 400, so y 370 hits it.
  script("down -9999 310 370");
  EXPECT_EQ(soundCount("FX_CLICK"), 1);
  EXPECT_EQ(log->presses, 0) << "the press must not reach what lies behind the object";
  ASSERT_EQ(log->events.size(), 1u);
  EXPECT_EQ(log->events[0].first, "drag_start");
  EXPECT_EQ(log->lastHandlers[0], nullptr);
  auto item = log->events[0].second;
  EXPECT_EQ(item->view.get(), o.get());
  EXPECT_EQ(item->touchedId, app::Constant::DEFAULT_TOUCHED_ID);
  // touchedPoint is in the parent's space and curPoint in the stage's. They differ by 10 in x
  // only, because the world is not shifted in y.
  EXPECT_EQ(item->touchedPoint, platform::Point(300, 370));
  EXPECT_EQ(item->curPoint, platform::Point(310, 370));
  // The birth snapshot: position and parent as they are, scale as 1.
  ASSERT_TRUE(o->bornInfo.has_value());
  EXPECT_EQ(o->bornInfo->props.x, 300);
  EXPECT_EQ(o->bornInfo->props.y, 400);
  EXPECT_EQ(o->bornInfo->props.scaleX, 1);
  EXPECT_EQ(o->bornInfo->parent.lock().get(), world_.get());
  // "SELECTED": to 1.2 over 0.2 s.
  frames(6);
  // Six frames at 24 a second are 250 ms, more than the 200 ms of the tween, so the end value can
  // be compared exactly.
  EXPECT_DOUBLE_EQ(o->scaleX(), 1.2);
  EXPECT_DOUBLE_EQ(o->scaleY(), 1.2);
  script("up -9999 310 370");
  // Taken once, never updated.
  o->setX(50);
  // x 50 in the shifted world is stage x 60. This press does send a second drag start, and still
  // the snapshot keeps 300.
  script("down -9999 60 370\nup -9999 60 370");
  EXPECT_EQ(o->bornInfo->props.x, 300);
  EXPECT_EQ(log->events.size(), 2u);
}

// Bobbing, a queued motion and a speed are all set first, so each check after the press sees a
// value that had to change. No frame is run in between, which leaves the object at (300, 400)
// under the finger.
TEST_F(PressAndActions, PressStopsMotionAndBobbing) {
  auto o = block();
  o->setX(300);
  o->setY(400);
  world_->addChild(o);
  o->doAction(InteractiveObj::action("waterFloat"));
  o->moveBy(200, 300);
  o->yspeed = 2;
  EXPECT_TRUE(o->isFloating);
  script("down -9999 300 380");
  EXPECT_FALSE(o->isMoving());
  EXPECT_EQ(o->yspeed, 0);
  EXPECT_FALSE(o->isFloating);
}

TEST_F(PressAndActions, FingersAreToldApartByTouchId) {
  app::MouseTouch::reset();
  app::MouseTouch::init("Android", true);
  auto log = platform::make<DragLog>();
  log->listen(*world_);
  // The boxes cover x 170 to 230 and 570 to 630, so each finger can hit just one of them.
  auto a = block(), b = block();
  a->setX(200), a->setY(300), b->setX(600), b->setY(300);
  world_->addChild(a);
  world_->addChild(b);
  script("down 1 200 280\ndown 2 600 280");
  ASSERT_EQ(log->events.size(), 2u);
  EXPECT_EQ(log->events[0].second->view.get(), a.get());
  EXPECT_EQ(log->events[0].second->touchedId, 1);
  EXPECT_EQ(log->events[1].second->view.get(), b.get());
  EXPECT_EQ(log->events[1].second->touchedId, 2);
}

// Both words must empty the queue and clear the speed at once, which is checked before any frame
// runs. Only the way back to scale 1 takes time.
TEST_F(PressAndActions, ReleasedAndDragStopScaleBackAndEmptyTheQueue) {
  for (const char* word : {"RELEASED", "DragStop"}) {
    auto o = block();
    world_->addChild(o);
    o->doAction(InteractiveObj::action("SELECTED"));
    frames(2);  // half way to 1.2
    // Queued after the two frames, so the motion is untouched and still waiting when the word
    // arrives.
    o->moveBy(0, 100);
    o->yspeed = 1;
    o->doAction(InteractiveObj::action(word));
    EXPECT_FALSE(o->isMoving()) << word;
    EXPECT_EQ(o->yspeed, 0) << word;
    frames(6);
    EXPECT_DOUBLE_EQ(o->scaleX(), 1) << word;
  }
  // Words without a base reaction leave everything as it is.
  auto o = block();
  world_->addChild(o);
  o->moveBy(0, 100);
  for (const char* word : {"DragStart", "DragMove", "Handled", "inLeftHand", "inRightHand", "InWater", "zuanQuan", "nonsense"})
    o->doAction(InteractiveObj::action(word));
  // An action may also be a bare value with no type word in it; it has to be ignored like an
  // unknown word.
  o->doAction(platform::Value(42));
  // No frame has run since moveBy, so the queue could be empty only if one of the words had
  // dropped it.
  EXPECT_TRUE(o->isMoving());
  EXPECT_EQ(o->scaleX(), 1);
}

// The larger side, divided by the scale the object has at that moment, is held against the limit.
// Up to the limit, equality included, the scale stays; above it the new scale is limit over size.
// For 120 wide at 1.2 that is 100, and 90 / 100 gives 0.9.
TEST_F(PressAndActions, InHandFitsTheLargestSideToTheLimit) {
  struct Case {
    double w, h, limit, scaleBefore, scaleAfter;
  } cases[] = {
      {180, 60, 90, 1, 0.5},           // 90 / 180
      {60, 270, 90, 1, 1.0 / 3},       // 90 / 270
      {60, 60, 90, 1, 1},              // fits: left as it is
      {100, 50, 90, 1.2, 1.2},         // measured at 100 / 1.2 = 83.3: fits at 1.2
      {120, 50, 90, 1.2, 0.9},         // 100 wide at 1.2: 90 / 100
      {100, 100, 100, 1, 1},           // a limit of 100 keeps it
  };
  for (auto& c : cases) {
    auto o = block(c.w, c.h);
    o->inHandLimit = c.limit;
    o->setScale(c.scaleBefore);
    world_->addChild(o);
    o->doAction(InteractiveObj::action("SELECTED"));  // a running scale tween is stopped where it stands
    // Sets the row's starting scale again after "SELECTED". Where the object fits, no new scale is
    // set, so a tween left running would reach 1.2 within the six frames and fail the 60 by 60
    // row.
    o->setScale(c.scaleBefore);
    o->doAction(InteractiveObj::action("inHand"));
    frames(6);
    EXPECT_NEAR(o->scaleX(), c.scaleAfter, 1e-9) << c.w << "x" << c.h << " at " << c.scaleBefore;
    EXPECT_NEAR(o->scaleY(), c.scaleAfter, 1e-9) << c.w << "x" << c.h << " at " << c.scaleBefore;
  }
}

TEST_F(PressAndActions, BobsAboutTheFloatCentre) {
  auto o = block();
  o->setY(500);
  world_->addChild(o);
  o->doAction(InteractiveObj::action("waterFloat"));
  EXPECT_TRUE(o->isFloating);
  EXPECT_EQ(o->getFloatPoint(), platform::Point(0, 500));
  double minY = 500, maxY = 500, firstBelow = -1, start = now();
  // 2200 ms is longer than two half swings of about 1 s, so both the highest and the lowest point
  // are seen.
  while (now() - start < 2200) {
    frames(1);
    minY = std::min(minY, o->y());
    maxY = std::max(maxY, o->y());
    // y grows downwards and the first swing goes up, so the first y above 500 marks the end of the
    // first half swing.
    if (firstBelow < 0 && o->y() > 500) firstBelow = now() - start;
  }
  // About 12.8 units each way and about 1 s a half swing; 24 frames a second overshoot a little.
  EXPECT_NEAR(500 - minY, 12.8, 2.5);
  EXPECT_NEAR(maxY - 500, 12.8, 2.5);
  // Two frames, about 83 ms, are allowed because the crossing is noticed only at a frame step.
  EXPECT_NEAR(firstBelow, 1020, 2 * 1000.0 / 24);
  // The frame clock paused: bobbing waits.
  app::Ticker::getInstance()->setPaused(true);
  double y = o->y();
  frames(3);
  EXPECT_EQ(o->y(), y);
  app::Ticker::getInstance()->setPaused(false);
  // Starting again moves the centre; stopping leaves y where it is.
  o->setY(300);
  o->startFloat();
  EXPECT_EQ(o->getFloatPoint(), platform::Point(0, 300));
  frames(4);
  // Four frames have carried y away from the centre at 300, so an unchanged y afterwards shows
  // that stopping does not snap it back.
  o->stopFloat();
  y = o->y();
  frames(4);
  EXPECT_FALSE(o->isFloating);
  EXPECT_EQ(o->y(), y);
}

TEST_F(PressAndActions, ValidRectIgnoresOwnScaleAndRotation) {
  auto p = platform::make<platform::Sprite>();
  p->setX(50), p->setY(50), p->setScale(2);
  world_->addChild(p);
  auto o = platform::make<InteractiveObj>();
  o->graphics.beginFill(0);
  o->graphics.drawRect(-20, -40, 40, 40);
  o->setX(100), o->setY(200), o->setScale(1.2), o->setRotation(30);
  p->addChild(o);
  // The drawn box runs from (-20, -40) to (20, 0), moved by (100, 200). The object's own 1.2 and
  // 30 degrees do not count.
  EXPECT_EQ(o->getValidRect(p.get()), platform::Rectangle(80, 160, 40, 40));
  // The parent's scale and position do count: 50 + 2 * 80 = 210, 50 + 2 * 160 = 370, and 40 * 2 =
  // 80 for each side.
  EXPECT_EQ(o->getValidRect(world_.get()), platform::Rectangle(210, 370, 80, 80));
  EXPECT_EQ(*o->depthRect(world_.get()), o->getValidRect(world_.get()));
  // Without a parent the position is read in no space at all: the rectangle is shifted only.
  auto lone = platform::make<InteractiveObj>();
  lone->graphics.beginFill(0);
  lone->graphics.drawRect(0, 0, 10, 10);
  lone->setX(5);
  EXPECT_EQ(lone->getValidRect(world_.get()), platform::Rectangle(5, 0, 10, 10));
}

TEST_F(PressAndActions, DestroyedObjectsStartNoDrag) {
  auto log = platform::make<DragLog>();
  log->listen(*world_);
  auto o = block();
  o->setX(300), o->setY(400);
  world_->addChild(o);
  o->destroy();
  script("down -9999 300 380\nup -9999 300 380");
  EXPECT_TRUE(log->events.empty());
  // Nothing else here takes a snapshot, so an empty one shows that the press was not handled at
  // all.
  EXPECT_FALSE(o->bornInfo.has_value());
}

TEST_F(PressAndActions, MoveAndReleaseDropsAgainWithTheLastHandler) {
  auto log = platform::make<DragLog>();
  log->listen(*world_);
  // Only its address matters: the test compares the pointer carried by the event, so the methods
  // are stubs.
  struct Target : platform::Sprite, engine::IDropHandler {
    IDropHandler* findHandler(const engine::vo::TouchedPointItem&, IDropHandler*) override { return nullptr; }
    void handleDrop(engine::vo::TouchedPointItem&) override {}
    void handleEnter(engine::vo::TouchedPointItem&) override {}
  };
  auto t = platform::make<Target>();
  auto o = block();
  o->setX(100), o->setY(100);
  world_->addChild(o);
  o->moveBy(50, 50);
  // The shift is applied at once, without a frame: 100 + 20 and 100 - 10. The queued moveBy(50,
  // 50) is dropped, not added.
  o->moveByAndRelease({20, -10}, t.get());
  EXPECT_FALSE(o->isMoving());
  EXPECT_EQ(o->x(), 120);
  EXPECT_EQ(o->y(), 90);
  ASSERT_EQ(log->events.size(), 1u);
  EXPECT_EQ(log->events[0].first, "drag_drop");
  EXPECT_EQ(log->events[0].second->view.get(), o.get());
  EXPECT_EQ(log->lastHandlers[0], t.get());
  o->moveToAndRelease({7, 8});
  EXPECT_EQ(o->x(), 7);
  // Leaving out the second argument means no handler is kept out of the drop.
  EXPECT_EQ(log->lastHandlers[1], nullptr);
}

namespace {
struct FakeBox : InteractiveObj, engine::base::IGiftBox {
  std::shared_ptr<InteractiveObj> held;
  int design = 0, shown = 0;
  std::shared_ptr<InteractiveObj> gift() const override { return held; }
  void showTransformAni() override { ++shown; }
};
}  // namespace

TEST_F(PressAndActions, WrappingPutsABoxInThePlaceAndDropsIt) {
  std::vector<std::shared_ptr<FakeBox>> made;
  // The maker holds a reference to the local list made, so it must not be used after this test
  // ends.
  engine::base::setGiftBoxMaker([&](int design, std::shared_ptr<InteractiveObj> gift) {
    auto b = platform::make<FakeBox>();
    b->design = design;
    b->held = gift;
    b->graphics.beginFill(0);
    // Drawn around its origin, unlike block(), so placing the box at a centre point covers the
    // wrapped thing evenly.
    b->graphics.drawRect(-10, -10, 20, 20);
    made.push_back(b);
    return b;
  });
  auto log = platform::make<DragLog>();
  log->listen(*world_);
  auto o = block(60, 40);
  o->setX(300), o->setY(400);
  world_->addChild(o);
  o->doPack(3);
  ASSERT_EQ(made.size(), 1u);
  auto box = made[0];
  EXPECT_EQ(app::GameData::packCount, 1);
  EXPECT_TRUE(o->bornInfo.has_value());
  EXPECT_EQ(box->design, 3);
  EXPECT_EQ(box->held, o);
  EXPECT_EQ(o->parent(), nullptr);
  EXPECT_EQ(box->parent(), world_.get());
  EXPECT_EQ(box->x(), 300);  // the centre of the valid rectangle
  // The 60 by 40 block at y 400 covers 360 to 400, which puts its centre at 380.
  EXPECT_EQ(box->y(), 380);
  ASSERT_EQ(log->events.size(), 1u);
  EXPECT_EQ(log->events[0].first, "drag_drop");
  EXPECT_EQ(log->events[0].second->view.get(), box.get());
  EXPECT_EQ(log->events[0].second->touchedPoint, platform::Point(300, 380));
  EXPECT_EQ(log->lastHandlers[0], nullptr);
  EXPECT_EQ(box->shown, 1);
  // Wrapping a box wraps its gift: boxes are never nested.
  box->doPack(1);
  ASSERT_EQ(made.size(), 2u);
  // The new box holds the original object, not the first box.
  EXPECT_EQ(made[1]->held, o);
  engine::base::setGiftBoxMaker(nullptr);
  // No box maker: nothing changes.
  auto lone = block();
  world_->addChild(lone);
  lone->doPack(2);
  EXPECT_EQ(lone->parent(), world_.get());
  // Two wraps have succeeded; the call without a maker must not be counted.
  EXPECT_EQ(app::GameData::packCount, 2);
}

TEST_F(PressAndActions, UnwrappingClipPlaysOnceAndGoes) {
  auto o = block();
  world_->addChild(o);
  o->giftIn();
  ASSERT_TRUE(o->inAni);
  EXPECT_EQ(o->inAni->parent(), o.get());
  int total = o->inAni->totalFrames();
  // Also keeps total - 2 below from becoming negative.
  EXPECT_GT(total, 1);
  frames(total - 2);
  EXPECT_EQ(o->inAni->parent(), o.get());
  frames(2);
  // inAni still points to the clip after it has left the object, which is what lets its parent be
  // checked here.
  EXPECT_EQ(o->inAni->parent(), nullptr);
}
