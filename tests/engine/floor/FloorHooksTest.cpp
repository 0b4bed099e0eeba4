// What floors do for things of later content: balloons, surfboards, wrapping, escalators,
// objects without a birth place; hover; floor positions and places.
#include "app/Constant.h"
#include "engine/base/IEscalator.h"
#include "engine/base/IGiftBox.h"
#include "engine/base/InteractiveContainer.h"
#include "engine/base/RubbishBin.h"
#include "engine/base/Store.h"
#include "engine/floor/FloorTest.h"
#include "engine/vo/FloorVo.h"

using app::Constant;
using engine::base::InteractiveObj;

namespace {
// A character stand-in whose zone is its drawn box.
struct Person : engine::base::InteractiveContainer {
  // Counts the drops handed over. The thing itself is left where it was, as nothing here reparents
  // it.
  int taken = 0;
  Person() { type = Constant::TYPE_PERSON; }
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override {
    // Both boxes are measured in this character's own coordinates, so they compare correctly
    // whatever parents the two have.
    return item.view->getBounds(this).intersects(getBounds(this));
  }
  void handleDrop(engine::vo::TouchedPointItem&) override { ++taken; }
};

struct Reach : platform::Object {
  // Raw pointers keep nothing alive, so the test reads only how many were heard.
  std::vector<platform::Object*> views;
  void onCheck(app::Payload& p) { views.push_back(p.object<platform::Object>("view").get()); }
};
}  // namespace

using FloorHooks = FloorTest;

TEST_F(FloorHooks, ABalloonPassesOverEveryTargetButACharacter) {
  // The area covers nearly the whole floor and pushes downwards, so anything that obeyed it could
  // not end near the top.
  auto f = makeFloor("[" + areaMarker("Disable2Bottom", 0, 0, 2000, 1100) + "]");
  auto person = platform::make<Person>();
  person->graphics.beginFill(0);
  person->graphics.drawRect(-100, -300, 200, 300);
  person->setX(1000), person->setY(800);
  f->container->addChild(person);
  auto bin = create<engine::base::RubbishBin>(engine::base::RubbishBin::CLASS_NAME);
  bin->setX(1000), bin->setY(800);
  f->container->addChild(bin);  // in front of the character
  auto balloon = held(*f, 1000, 780, 40, 60, Constant::TYPE_BUBBLE);
  // Negative gravity is what makes the thing rise instead of fall.
  balloon->gravity = -1;
  engine::vo::TouchedPointItem item(balloon);
  // Asked directly, the bin accepts the balloon. When the character gets it below, the choice is
  // therefore the floor's and not a refusal by the bin.
  ASSERT_EQ(bin->findHandler(item), bin.get()) << "the bin alone would take it";
  dropOn(*f, balloon);
  EXPECT_EQ(person->taken, 1);
  EXPECT_EQ(soundCount("FX_IN_RUBBISH_BIN"), 0);
  // With no character there it is laid down and rises until its top is at y 10, past every
  // limit and area.
  f->container->removeChild(person.get());
  // The bin is still in place at the same point, so this drop also shows that an unsuitable target
  // does not stop the balloon from being laid down.
  auto b2 = held(*f, 1000, 780, 40, 60, Constant::TYPE_BUBBLE);
  b2->gravity = -1;
  dropOn(*f, b2);
  EXPECT_EQ(b2->parent(), f->childContainer.get());
  // The balloon is 60 high with its origin at the bottom, so a top at 10 puts the origin at 10 +
  // 60 = 70.
  EXPECT_EQ(landing(*b2), platform::Point(1000, 70));
  settle(*b2);
  EXPECT_DOUBLE_EQ(b2->getValidRect(f->childContainer.get()).top(), 10);
}

TEST_F(FloorHooks, SomethingWithoutABirthPlaceIsBornWhereTheDropLaysItDown) {
  auto f = makeFloor("[" + lineMarker({{0, 800}, {2000, 800}}) + "]");
  auto bin = create<engine::base::RubbishBin>(engine::base::RubbishBin::CLASS_NAME);
  bin->setX(1000), bin->setY(600);
  f->container->addChild(bin);
  // A hammer handed out by content: its first drag never pressed it, so it has no birth place.
  auto hammer = held(*f, 1000, 580);
  // Precondition of the test: with a birth place already set, the checks below would prove nothing
  // about the drop.
  ASSERT_FALSE(hammer->bornInfo.has_value());
  dropOn(*f, hammer);
  EXPECT_EQ(hammer->parent(), &bin->holder());
  ASSERT_TRUE(hammer->bornInfo.has_value());
  EXPECT_EQ(hammer->bornInfo->parent.lock(), f->childContainer);
  EXPECT_EQ(hammer->bornInfo->props.x, 1000);
  // Dropped at 580, the hammer would fall to the line at 800. That resting place is recorded
  // although the bin takes the hammer and it never lands there itself.
  EXPECT_EQ(hammer->bornInfo->props.y, 800) << "where the floor would have laid it: on the line";
  // Time for the bin to finish with the hammer and send it back to its birth place, visible and at
  // full size again.
  waitMs(3000);
  EXPECT_TRUE(hammer->visible());
  EXPECT_EQ(hammer->parent(), f->childContainer.get());
  EXPECT_EQ(hammer->scaleX(), 1);
  EXPECT_DOUBLE_EQ(hammer->y(), 800);
  // A birth place once taken is kept.
  auto again = hammer->bornInfo->props;
  // 200 is far from the recorded 1000, so a birth place taken afresh on this second drop would
  // show in the last check.
  hammer->setX(200);
  dragLayer_->addChild(hammer);
  dropOn(*f, hammer);
  EXPECT_EQ(hammer->bornInfo->props.x, again.x);
}

TEST_F(FloorHooks, HoverMakesCharactersReachExceptForCharactersAndCarts) {
  auto f = makeFloor("[]");
  auto reach = platform::make<Reach>();
  Constant::moveListener.addListener(Constant::MOVE_CHECK, app::ListenerCallback(reach.get(), &Reach::onCheck));
  // Kind 0 and the hat are announced, the character and the cart are not. The plain sprite further
  // down is not interactive and adds nothing, which leaves two.
  for (int kind : {0, Constant::TYPE_HAT, Constant::TYPE_PERSON, Constant::TYPE_CART}) {
    auto o = thing(20, 20, kind);
    engine::vo::TouchedPointItem item(o);
    f->handleEnter(item);
  }
  auto plain = platform::make<platform::Sprite>();
  engine::vo::TouchedPointItem notDraggable(plain);
  f->handleEnter(notDraggable);
  EXPECT_EQ(reach->views.size(), 2u);
}

namespace {
struct SailBoard : InteractiveObj {};
struct Surfboard : InteractiveObj {
  double ban = 2;
  Surfboard() { type = Constant::TYPE_HUA_BAN; }
  // The floor learns the board's design through this named property. Other keys go on to the base
  // class.
  bool getNumber(std::string_view key, double& out) const override {
    if (key == "banType") {
      out = ban;
      return true;
    }
    return InteractiveObj::getNumber(key, out);
  }
};
}  // namespace

TEST_F(FloorHooks, ASurfboardOnDryLandBecomesTheSailBoardOfTheSameArt) {
  platform::SymbolLibrary::instance().loadString(
      R"({"ui.shiwai::FanChuanBan2": {"frames": 1, "children": [
            {"rect": [-50, -20, 100, 20], "fill": "#ffffff"},
            {"name": "sand", "rect": [-50, 0, 100, 6], "fill": "#f2d98d"}]}})",
      "sail.json");
  // The class is registered under the symbol's own name, so building that symbol yields a
  // SailBoard and the cast below can succeed.
  platform::ClassRegistry::instance().add<SailBoard>("ui.shiwai::FanChuanBan2");
  auto f = makeFloor("[" + lineMarker({{0, 800}, {2000, 800}}) + "]");
  auto board = platform::make<Surfboard>();
  board->graphics.beginFill(0);
  board->graphics.drawRect(-50, -20, 100, 20);
  // The board hangs in world_, outside the floor, so the floor point is converted first. Global
  // coordinates serve as its position because world_ sits unmoved at the origin.
  auto p = f->localToGlobal({600, 500});
  board->setX(p.x), board->setY(p.y);
  world_->addChild(board);
  dropOn(*f, board);
  EXPECT_EQ(board->parent(), nullptr);
  auto& c = *f->childContainer;
  auto* sail = dynamic_cast<SailBoard*>(c.getChildAt(c.numChildren() - 1));
  ASSERT_NE(sail, nullptr);
  EXPECT_EQ(sail->x(), 600);
  EXPECT_FALSE(sail->getChildByName("sand")->visible());
  // The sand reaches 6 below the origin. Had it been measured too, the board would have stopped at
  // 794 instead of 800.
  EXPECT_EQ(landing(*sail), platform::Point(600, 800)) << "settled as the board was measured";
  // No sail board of that design: the board stays a board.
  auto other = platform::make<Surfboard>();
  other->ban = 3;
  other->graphics.beginFill(0);
  other->graphics.drawRect(-50, -20, 100, 20);
  world_->addChild(other);
  dropOn(*f, other);
  EXPECT_EQ(other->parent(), f->childContainer.get());
}

namespace {
struct Box : InteractiveObj, engine::base::IGiftBox {
  std::shared_ptr<InteractiveObj> held;
  std::shared_ptr<InteractiveObj> gift() const override { return held; }
  void showTransformAni() override {}
};
}  // namespace

TEST_F(FloorHooks, ThePackerWrapsTheThingUnderThePoint) {
  std::vector<std::shared_ptr<InteractiveObj>> wrapped;
  engine::base::setGiftBoxMaker([&](int, std::shared_ptr<InteractiveObj> gift) {
    wrapped.push_back(gift);
    auto b = platform::make<Box>();
    b->held = gift;
    return b;
  });
  auto f = makeFloor("[]");
  auto shelf = platform::make<platform::Sprite>();
  shelf->graphics.beginFill(0);
  shelf->graphics.drawRect(0, 0, 400, 400);
  f->container->addChild(shelf);
  auto inner = thing(40, 40);
  inner->setX(200), inner->setY(200);
  // The thing is nested in a plain sprite, so the packer has to look deeper than the container's
  // direct children.
  shelf->addChild(inner);
  auto top = thing(40, 40);
  top->setX(800), top->setY(800);
  f->container->addChild(top);
  f->handlePacker(f->localToGlobal({1500, 1500}), 1);
  EXPECT_TRUE(wrapped.empty());
  // 790 lies inside the thing, which spans 760 to 800 above its origin.
  f->handlePacker(f->localToGlobal({800, 790}), 1);
  ASSERT_EQ(wrapped.size(), 1u);
  EXPECT_EQ(wrapped[0], top);
  f->handlePacker(f->localToGlobal({200, 190}), 2);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[1], inner);
  // The maker holds a reference to the local list, so it must be unset before the test returns.
  engine::base::setGiftBoxMaker(nullptr);
}

namespace {
struct Escalator : platform::Sprite, engine::base::IEscalator {
  int rides = 0, dir = 0;
  void handleAutoPerson(InteractiveObj&, int direction) override { ++rides, dir = direction; }
};
}  // namespace

TEST_F(FloorHooks, EscalatorsAreFoundByNameAndTheirAbsenceIsHarmless) {
  auto f = makeFloor("[]");
  auto person = thing(20, 20, Constant::TYPE_PERSON);
  f->handleEscalator(*person, 1);
  EXPECT_TRUE(traced("no escalator"));
  auto e = platform::make<Escalator>();
  e->name = "escalator";
  f->container->addChild(e);
  f->handleEscalator(*person, -1);
  EXPECT_EQ(e->rides, 1);
  EXPECT_EQ(e->dir, -1);
}

namespace {
struct CountingFloor : WideFloor {
  int updates = 0;
  void update() override { ++updates; }
};
struct Place : engine::base::Store {
  void initData() override {
    // The base runs first, so the width set after it is the one that stands.
    Store::initData();
    viewWidth = 3000;
  }
};
}  // namespace

TEST_F(FloorHooks, FloorPositionsAreKeptAndPutBack) {
  auto f = platform::make<CountingFloor>();
  f->setX(-40), f->setY(7);
  engine::vo::FloorVo vo;
  vo.setView(f);
  EXPECT_EQ(vo.x(), -40);
  EXPECT_EQ(vo.y(), 7);
  vo.setX(-500);  // not in a container: stored only
  EXPECT_EQ(f->x(), -40);
  EXPECT_EQ(f->updates, 0);
  world_->addChild(f);
  EXPECT_EQ(f->x(), -500) << "put back when it comes on stage";
  vo.setX(-600);
  EXPECT_EQ(f->x(), -600);
  EXPECT_EQ(f->updates, 1);
  vo.setY(20);
  EXPECT_EQ(f->y(), 20);
  EXPECT_EQ(f->updates, 1) << "moving in y does not update";
  f->setVisible(false);
  vo.setX(-700);
  EXPECT_EQ(f->x(), -600);
  world_->removeChild(f.get());
  // A change made directly on the view while it is off stage is overwritten by the stored -700 on
  // its return. The floor is still invisible then, so visibility does not hold back the restoring.
  f->setX(0);
  world_->addChild(f);
  EXPECT_EQ(f->x(), -700);
  vo.setView(platform::make<CountingFloor>());  // set once
  EXPECT_EQ(vo.view(), f);
}

TEST_F(FloorHooks, APlaceHasItsOwnScrollWindowAndAMissingContainerIsGuarded) {
  platform::SymbolLibrary::instance().loadString(R"({"test::Place": {"frames": 1}})", "place.json");
  platform::ClassRegistry::instance().add<Place>("test::Place");
  auto place = create<Place>("test::Place");
  ASSERT_TRUE(place);
  EXPECT_EQ(*place->scrollRect(), platform::Rectangle(0, 0, 3000, 1200));
  EXPECT_TRUE(traced("no containerView"));
  world_->addChild(place);
  EXPECT_EQ(place->maxX, 3000);
  ASSERT_TRUE(place->container);
  auto o = thing(40, 40);
  o->setX(3100), o->setY(500);
  world_->addChild(o);
  engine::vo::TouchedPointItem item(o);
  place->handleDrop(item);
  EXPECT_EQ(o->parent(), place->childContainer.get());
  // The right edge would be at 3120, so the thing moves left by 120 to end at maxX 3000, with its
  // origin at 2980.
  EXPECT_EQ(landing(*o), platform::Point(2980, 500));
  // A drop without a view does nothing.
  engine::vo::TouchedPointItem empty;
  place->handleDrop(empty);
}
