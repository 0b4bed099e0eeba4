// The escalator: its zone for characters and objects, which stairs a character rides, the
// ride along its path tick by tick, the announcement at the top, stepping off at the end of
// the path back, and stairs or paths that are missing.
#include <vector>

#include "app/Constant.h"
#include "app/GameData.h"
#include "engine/EngineTest.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/InteractiveObj.h"
#include "engine/escalator/AutoEscalator.h"
#include "engine/escalator/BaseEscalator.h"
#include "engine/vo/TouchedPointItem.h"
#include "support/AssetContract.h"

using app::Constant;
using engine::base::InteractiveObj;
using engine::escalator::AutoEscalator;
using engine::escalator::BaseEscalator;
using engine::escalator::EscalatorRider;
using engine::vo::LineVo;
using platform::Point;

namespace {
// A 40 x 80 thing standing on its origin.
class Thing : public InteractiveObj {
 public:
  explicit Thing(int kind) {
    type = kind;
    graphics.beginFill(0x884422);
    graphics.drawRect(-20, -80, 40, 80);
    graphics.endFill();
  }
};
}  // namespace

class EscalatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    floorView_ = platform::make<platform::Sprite>();
    floorView_->name = "containerView";
    floorView_->setX(50);
    world_->addChild(floorView_);
    esc_ = create<BaseEscalator>(BaseEscalator::CLASS_NAME);
    ASSERT_TRUE(esc_);
    esc_->name = "escalator";
    esc_->setX(300);
    esc_->setY(900);
    floorView_->addChild(esc_);
    esc_->personX = 400, esc_->personX2 = 50, esc_->personY = -300, esc_->personLiftY = -150;
    esc_->objPt1 = {300, -200}, esc_->objPt2 = {700, -380}, esc_->objLeft = -100;
    esc_->objBaseX = 0, esc_->objBaseY = -20;
    ASSERT_TRUE(esc_->down() && esc_->up());
    esc_->down()->lines = LineVo::parseLines({{0, 0}, {400, -300}});
    esc_->down()->antiLines = LineVo::parseLines({{400, -300}, {0, 0}, {-100, 0}});
    esc_->up()->lines = LineVo::parseLines({{100, 0}, {500, -400}});
    esc_->up()->antiLines = LineVo::parseLines({{500, -400}, {100, 0}});
  }

  std::shared_ptr<Thing> thing(int kind, Point inEscalator) {
    auto t = std::make_shared<Thing>(kind);
    Point p = floorView_->globalToLocal(esc_->localToGlobal(inEscalator));
    t->setX(p.x), t->setY(p.y);
    floorView_->addChild(t);
    return t;
  }
  static engine::vo::TouchedPointItem record(const std::shared_ptr<Thing>& t) { return engine::vo::TouchedPointItem(t); }
  // One frame-clock tick of dt ms.
  static void tick(double dt) { app::Ticker::getInstance()->listener.broadcast(app::Ticker::TICK, app::makePayload({{"dt", dt}})); }
  static size_t tickListeners() { return app::Ticker::getInstance()->listener.count(app::Ticker::TICK); }
  static Point at(const platform::DisplayObject& o) { return {o.x(), o.y()}; }

  std::shared_ptr<platform::Sprite> floorView_;
  std::shared_ptr<BaseEscalator> esc_;
};

TEST_F(EscalatorTest, TheZoneTakesCharactersByOriginAndObjectsByRectangle) {
  struct Case {
    int kind;
    Point p;
    bool fits;
  } cases[] = {
      // Characters: left of personX and below personY, or anywhere left of personX2.
      {Constant::TYPE_PERSON, {399, -299}, true},
      {Constant::TYPE_PERSON, {400, -299}, false},
      {Constant::TYPE_PERSON, {399, -300}, false},
      {Constant::TYPE_PERSON, {50, -900}, true},
      {Constant::TYPE_PERSON, {51, -900}, false},
      // Objects (40 wide, bottom at the origin): under and left of either point, or left of objLeft.
      {Constant::TYPE_CAKE1, {279, -199}, true},
      {Constant::TYPE_CAKE1, {680, -199}, false},
      {Constant::TYPE_CAKE1, {679, -379}, true},
      {Constant::TYPE_CAKE1, {679, -380}, false},
      {Constant::TYPE_CAKE1, {-121, -900}, true},
      // The cart rides too: the refuse list is empty.
      {Constant::TYPE_CART, {0, 0}, true},
  };
  for (auto& c : cases) {
    auto t = thing(c.kind, c.p);
    auto r = record(t);
    EXPECT_EQ(esc_->findHandler(r) == esc_.get(), c.fits) << c.kind << " at " << c.p.x << "," << c.p.y;
    floorView_->removeChild(t.get());
  }
}

TEST_F(EscalatorTest, NothingFitsBeforeTheZoneIsSetNorACharacterWithoutStairs) {
  auto bare = create<BaseEscalator>(BaseEscalator::CLASS_NAME);
  floorView_->addChild(bare);
  bare->setX(esc_->x()), bare->setY(esc_->y());
  for (int kind : {Constant::TYPE_PERSON, Constant::TYPE_CAKE1}) {
    auto r = record(thing(kind, {0, 0}));
    EXPECT_EQ(bare->findHandler(r), nullptr) << kind;
  }
  bare->personX2 = 1000;
  bare->removeChild(bare->down());
  bare->removeChild(bare->up());
  auto person = thing(Constant::TYPE_PERSON, {0, 0});
  auto r = record(person);
  EXPECT_EQ(bare->findHandler(r), nullptr);
  bare->handleDrop(r);
  EXPECT_EQ(person->parent(), floorView_.get());
  EXPECT_TRUE(traced("no stairs"));
}

TEST_F(EscalatorTest, ACharacterRidesTheStairsOfItsHeight) {
  struct Case {
    bool down, up;
    double y;
    const char* rides;
  } cases[] = {{true, true, -100, "down"}, {true, true, -150, "up"}, {true, true, -200, "up"},
               {false, true, -100, "up"},  {true, false, -200, "down"}};
  for (auto& c : cases) {
    auto e = create<BaseEscalator>(BaseEscalator::CLASS_NAME);
    floorView_->addChild(e);
    e->personLiftY = esc_->personLiftY;
    e->down()->lines = esc_->down()->lines;
    e->up()->lines = esc_->up()->lines;
    if (!c.down) e->removeChild(e->down());
    if (!c.up) e->removeChild(e->up());
    auto person = std::make_shared<Thing>(Constant::TYPE_PERSON);
    person->setX(10), person->setY(c.y);
    e->holder().addChild(person);
    auto r = record(person);
    int before = soundCount("FX_ESLATOR");
    e->handleDrop(r);
    AutoEscalator* want = std::string(c.rides) == "down" ? e->down() : e->up();
    ASSERT_TRUE(want);
    EXPECT_EQ(person->parent(), &want->holder()) << c.rides << " at y " << c.y;
    EXPECT_EQ(want->riders().size(), 1u);
    EXPECT_EQ(soundCount("FX_ESLATOR"), before + 1);
    floorView_->removeChild(e.get());
  }
}

TEST_F(EscalatorTest, ARideGoesToTheStartOfThePathThenAlongItAndIsAnnounced) {
  app::GameData::floor = 2;
  esc_->down()->dir = -1;
  std::vector<std::shared_ptr<EscalatorRider>> heard;
  std::vector<double> floors;
  app::GameData::escalatorPersonListener.addListener(
      AutoEscalator::ESCALATOR, app::ListenerCallback::fn(nullptr, [&](app::Payload& p) {
        heard.push_back(p.object<EscalatorRider>("_data"));
        floors.push_back(p.number("targetFloor"));
      }));
  auto person = thing(Constant::TYPE_PERSON, {-100, 0});
  Point screen = person->localToGlobal({});
  esc_->down()->handle(*person);
  auto& stairs = *esc_->down();
  ASSERT_EQ(person->parent(), &stairs.holder());
  EXPECT_NEAR(person->localToGlobal({}).x, screen.x, 1e-9);  // same place on the screen
  ASSERT_EQ(stairs.riders().size(), 1u);
  EXPECT_EQ(stairs.riders()[0]->lines.size(), 2u);  // to the foot, then up the stairs
  EXPECT_EQ(tickListeners(), 1u);
  // 0.5 units per ms along the first segment, which ends at the foot 100 units away.
  tick(100);
  EXPECT_NEAR(person->x(), -50, 1e-9);
  EXPECT_NEAR(person->y(), 0, 1e-9);
  tick(200);  // past the foot: put on it, and the next segment is taken
  EXPECT_NEAR(person->x(), 0, 1e-9);
  EXPECT_NEAR(person->y(), 0, 1e-9);
  tick(200);  // 100 units along the 3-4-5 slope
  EXPECT_NEAR(person->x(), 80, 1e-9);
  EXPECT_NEAR(person->y(), -60, 1e-9);
  EXPECT_TRUE(heard.empty());
  tick(1000);
  EXPECT_EQ(at(*person).x, 400);
  EXPECT_EQ(at(*person).y, -300);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0]);
  EXPECT_EQ(heard[0]->person.get(), person.get());
  EXPECT_EQ(heard[0]->targetFloor, 1);
  EXPECT_EQ(floors[0], 1);
  EXPECT_FALSE(heard[0]->autoRide);
  EXPECT_TRUE(stairs.riders().empty());
  EXPECT_EQ(tickListeners(), 0u);
  // The character stays at the top of the stairs for the building to take on.
  EXPECT_EQ(person->parent(), &stairs.holder());
}

TEST_F(EscalatorTest, TheRideBackStepsOffOntoTheFloorAndIsNotAnnounced) {
  int heard = 0;
  app::GameData::escalatorPersonListener.addListener(
      AutoEscalator::ESCALATOR, app::ListenerCallback::fn(nullptr, [&](app::Payload&) { ++heard; }));
  auto other = thing(Constant::TYPE_CAKE1, {-400, 0});  // lower on the screen than the landing
  other->setY(other->y() + 100);
  auto person = thing(Constant::TYPE_PERSON, {900, 900});
  esc_->handleAutoPerson(*person, 1);
  auto& stairs = *esc_->down();
  ASSERT_EQ(person->parent(), &stairs.holder());
  EXPECT_EQ(at(*person).x, 400);
  EXPECT_EQ(at(*person).y, -300);
  for (int i = 0; i < 40 && !stairs.riders().empty(); ++i) tick(50);
  EXPECT_TRUE(stairs.riders().empty());
  EXPECT_EQ(heard, 0);
  ASSERT_EQ(person->parent(), floorView_.get());
  // The end of the path back, 200 right and 100 up, in the floor's coordinates.
  Point want = floorView_->globalToLocal(stairs.localToGlobal({-100 + 200, -100}));
  EXPECT_NEAR(person->x(), want.x, 1e-9);
  EXPECT_NEAR(person->y(), want.y, 1e-9);
  // Depth-sorted: the thing standing lower is drawn in front.
  EXPECT_LT(floorView_->getChildIndex(person.get()), floorView_->getChildIndex(other.get()));
  EXPECT_EQ(tickListeners(), 0u);
}

TEST_F(EscalatorTest, TheFloorSendsCharactersUpOrDownAndMissingStairsAreSkipped) {
  auto* f = startFloor();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->container);
  auto e = create<BaseEscalator>(BaseEscalator::CLASS_NAME);
  e->name = "escalator";
  f->container->addChild(e);
  e->up()->antiLines = LineVo::parseLines({{500, -400}, {100, 0}});
  auto person = std::make_shared<Thing>(Constant::TYPE_PERSON);
  f->container->addChild(person);
  f->handleEscalator(*person, 2);
  EXPECT_EQ(person->parent(), &e->up()->holder());
  EXPECT_EQ(at(*person).x, 500);
  e->removeChild(e->down());
  auto other = std::make_shared<Thing>(Constant::TYPE_PERSON);
  f->container->addChild(other);
  f->handleEscalator(*other, 1);
  EXPECT_EQ(other->parent(), f->container.get());
  EXPECT_TRUE(traced("no \"down\" stairs"));
}

TEST_F(EscalatorTest, ARiderTakenOffTheStairsOrDroppedAgainRidesOnce) {
  auto& stairs = *esc_->down();
  auto a = thing(Constant::TYPE_PERSON, {-100, 0});
  auto b = thing(Constant::TYPE_PERSON, {-200, 0});
  stairs.handle(*a);
  stairs.handle(*b);
  tick(10);
  // Dropped on the stairs again mid-ride: one record, from where it stands now.
  stairs.handle(*a);
  ASSERT_EQ(stairs.riders().size(), 2u);
  tick(20);
  EXPECT_NEAR(a->x(), -95 + 10, 1e-9);
  // A finger takes b away: its record goes on the next tick, and the last rider ends the ticks.
  floorView_->addChild(b);
  Point left = at(*b);
  tick(20);
  EXPECT_EQ(stairs.riders().size(), 1u);
  EXPECT_EQ(at(*b).x, left.x);
  floorView_->addChild(a);
  tick(20);
  EXPECT_TRUE(stairs.riders().empty());
  EXPECT_EQ(tickListeners(), 0u);
}

TEST_F(EscalatorTest, StairsWithoutAPathEndTheRideAtOnce) {
  auto& stairs = *esc_->up();
  stairs.lines.clear();
  stairs.antiLines.clear();
  int heard = 0;
  app::GameData::escalatorPersonListener.addListener(
      AutoEscalator::ESCALATOR, app::ListenerCallback::fn(nullptr, [&](app::Payload&) { ++heard; }));
  auto person = thing(Constant::TYPE_PERSON, {100, 0});
  stairs.handle(*person);
  EXPECT_EQ(heard, 1);
  stairs.antiHandle(*person);
  EXPECT_EQ(person->parent(), floorView_.get());
  EXPECT_TRUE(stairs.riders().empty());
  EXPECT_EQ(tickListeners(), 0u);
}

TEST_F(EscalatorTest, ObjectsRestOnTheStepsAboveTheBase) {
  struct Case {
    Point at;
    Point rests;  // the valid rectangle's left and bottom once it stops
  } cases[] = {{{-110, -100}, {0, -20}}, {{30, 50}, {10, 50}}, {{200, -10}, {180, -10}}};
  for (auto& c : cases) {
    auto t = thing(Constant::TYPE_CAKE1, c.at);
    auto r = record(t);
    esc_->handleDrop(r);
    ASSERT_EQ(t->parent(), &esc_->holder());
    for (int i = 0; i < 200 && t->isMoving(); ++i) frames(1);
    auto vr = t->getValidRect(&esc_->holder());
    EXPECT_NEAR(vr.left(), c.rests.x, 1e-6) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(vr.bottom(), c.rests.y, 1e-6) << c.at.x << "," << c.at.y;
    esc_->holder().removeChild(t.get());
  }
}

TEST_F(EscalatorTest, TheArtHoldsBothStairs) {
  EXPECT_TRUE(AssetContract(BaseEscalator::CLASS_NAME).child("down").child("up").check());
  EXPECT_TRUE(AssetContract::everyClassBuilds());
  // The riders stand between the stair's back band and its handrail.
  auto& s = *esc_->down();
  EXPECT_EQ(s.getChildIndex(&s.holder()), 1);
}
