// The juice stand: its vendor and bottles, what it and its juicer take, the juice each fruit
// makes, where new juices land, and which juices come back.
#include "world/juice/JuiceTest.h"

#include <cmath>

#include "app/sound/SoundCtrller.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Clock.h"
#include "world/outdoor/Fruit.h"
#include "world/outdoor/Juice.h"
#include "world/outdoor/JuiceRects.h"

using engine::base::InteractiveObj;
using platform::Point;
using world::outdoor::Fruit;
using world::outdoor::FruitStore;
using world::outdoor::Juice;
using world::outdoor::validRectIn;

namespace {
// The juices in the stand's juice container that are not its three bottles.
std::vector<Juice*> madeJuices(FruitStore& s) {
  // The pointers are borrowed from the container's child list, in child order, and keep nothing
  // alive. A test that expects a juice to leave the container takes shared ownership through
  // self() first.
  std::vector<Juice*> out;
  for (auto& c : s.juiceContainer().children())
    if (auto* j = dynamic_cast<Juice*>(c.get()); j && !j->isStandBottle()) out.push_back(j);
  return out;
}
}  // namespace

TEST_F(JuiceTest, TheStandHoldsItsVendorBehindTheCounterAndItsBottlesOnIt) {
  auto vendor = person(FruitStore::VENDOR_ID);
  ASSERT_TRUE(vendor);
  EXPECT_EQ(vendor->parent(), &stand_->personContainer());
  EXPECT_EQ(vendor->x(), 0);
  EXPECT_EQ(vendor->y(), 210);
  // Child order is drawing order: the vendor's layer is second from the bottom and the bottles'
  // layer is the topmost, so the bottles cover the vendor.
  EXPECT_EQ(stand_->getChildIndex(&stand_->personContainer()), 1);
  EXPECT_EQ(stand_->getChildIndex(&stand_->juiceContainer()), stand_->numChildren() - 1);
  for (const char* n : {"juice1", "juice2", "juice3"}) {
    auto* j = dynamic_cast<Juice*>(stand_->juiceContainer().getChildByName(n));
    ASSERT_TRUE(j) << n;
    EXPECT_TRUE(j->isStandBottle());
  }
  EXPECT_EQ(machine_->currentFrame(), 1);
  EXPECT_FALSE(machine_->isRunning);
}

TEST_F(JuiceTest, EachFruitMakesItsJuiceAfterTwoAndAHalfSeconds) {
  struct Case {
    const char* fruit;
    int kind;
  };
  // The kind is also the number in the juice's class name. Apple3 shares juice 1 with the lemon
  // and the plain Fruit shares 4 with the banana, so a class name alone cannot tell one round's
  // juice from another's.
  for (Case c : {Case{"ui.shiwai::Lemon", 1}, Case{"ui.haidaochuan::Apple3", 1}, Case{"ui.shiwai::Strawberry", 2},
                 Case{"ui.shiwai::Orange", 3}, Case{"ui.shiwai::Banana", 4}, Case{"ui.shiwai::Fruit", 4}}) {
    SCOPED_TRACE(c.fruit);
    // Nothing clears the counter between rounds, so the juices pile up; this snapshot, taken
    // before the release, is what the new one is told apart from.
    auto seen = madeJuices(*stand_);
    size_t before = seen.size();
    int sounds = soundCount("FX_MAKE_JUICE");
    auto fruit = make<Fruit>(c.fruit);
    ASSERT_TRUE(fruit);
    releaseAt(fruit, *machine_, {-20, 0});
    // Taken by the juicer, which sends the fruit home at once and never holds it.
    EXPECT_TRUE(machine_->isRunning);
    EXPECT_EQ(machine_->fruitType, c.kind);
    EXPECT_EQ(machine_->currentFrame(), 2);
    EXPECT_FALSE(fruit->visible());
    EXPECT_FALSE(machine_->contains(fruit.get()));
    EXPECT_EQ(soundCount("FX_MAKE_JUICE"), sounds + 1);
    EXPECT_TRUE(app::sound::SoundCtrller::getInstance()->isPlaying("FX_MAKE_JUICE"));
    // The running art shows the juice's colour.
    auto* colour = dynamic_cast<platform::MovieClip*>(
        platform::findByPath(*machine_, "@#ui.shiwai::JuiceColour"));
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->currentFrame(), c.kind);

    // The two waits bracket the 2500 ms of juicing: at 2300 ms it must still run with nothing
    // made, and at 2300 + 300 = 2600 ms it must be over.
    waitMs(2300);
    EXPECT_TRUE(machine_->isRunning);
    EXPECT_EQ(madeJuices(*stand_).size(), before);
    waitMs(300);
    EXPECT_FALSE(machine_->isRunning);
    EXPECT_EQ(machine_->currentFrame(), 1);
    EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying("FX_MAKE_JUICE"));
    auto made = madeJuices(*stand_);
    ASSERT_EQ(made.size(), before + 1);
    Juice* fresh = nullptr;
    // The container is kept in depth order, so the new juice need not be the last child. It is the
    // one whose pointer was not there before the release.
    for (auto* j : made)
      if (std::find(seen.begin(), seen.end(), j) == seen.end()) fresh = j;
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->qualifiedName(), "ui.shiwai::Juice" + std::to_string(c.kind));
    seen = made;
    // The fruit is back where it was first picked up.
    waitMs(1500);
    EXPECT_TRUE(fruit->visible());
    EXPECT_EQ(fruit->parent(), &ground());
  }
}

TEST_F(JuiceTest, AFruitReleasedOverTheRunningJuicerGoesToTheNextTaker) {
  auto lemon = make<Fruit>("ui.shiwai::Lemon");
  releaseAt(lemon, *machine_, {-20, 0});
  ASSERT_TRUE(machine_->isRunning);
  auto orange = make<Fruit>("ui.shiwai::Orange");
  // Released at the very point where the juicer took the lemon, so only the running state can make
  // the outcome differ.
  releaseAt(orange, *machine_, {-20, 0});
  // The stand itself takes it onto its counter; the juice being made stays the lemon's.
  EXPECT_TRUE(orange->visible());
  EXPECT_EQ(orange->parent(), &stand_->juiceContainer());
  EXPECT_EQ(machine_->fruitType, 1);
  // 2600 ms is past the end of the lemon's juicing. Exactly one juice shows that the orange was
  // neither mixed in nor queued for a second run.
  waitMs(2600);
  EXPECT_EQ(madeJuices(*stand_).size(), 1u);
  EXPECT_EQ(madeJuices(*stand_)[0]->qualifiedName(), "ui.shiwai::Juice1");
}

TEST_F(JuiceTest, NewJuicesLandBetweenTheCounterEdgesAfterAHundredUnitFall) {
  // The landing place is random; a fixed seed makes the six landings repeat from run to run.
  platform::Random::instance().seed(11);
  for (int n : {1, 2, 3, 4, 5, 9}) {
    auto before = madeJuices(*stand_);
    stand_->createJucie(n);
    Juice* j = nullptr;
    for (auto* m : madeJuices(*stand_))
      if (std::find(before.begin(), before.end(), m) == before.end()) j = m;
    ASSERT_TRUE(j);
    // Numbers above 4 give the fourth juice: 5 and 9 both become min(n, 4) = 4.
    std::string want = "ui.shiwai::Juice" + std::to_string(std::min(n, 4));
    EXPECT_EQ(j->qualifiedName(), want);
    // Read before any time passes, while the juice is still at the top of its fall. Bottoms are
    // compared rather than y, because it is the bottom that has to rest on the counter.
    double startBottom = validRectIn(*j, stand_->juiceContainer()).bottom();
    waitMs(1500);
    double x = j->x(), bottom = validRectIn(*j, stand_->juiceContainer()).bottom();
    // The range is half open: the least x may be hit, the greatest may not.
    EXPECT_GE(x, FruitStore::JUICE_MIN_X);
    EXPECT_LT(x, FruitStore::JUICE_MAX_X);
    EXPECT_NEAR(bottom - startBottom, 100, 1e-6);
    // Both counter edges depend on x, so the allowed band is read at the x where this juice
    // landed.
    EXPECT_GE(bottom, stand_->backY(x) - 1e-6);
    EXPECT_LE(bottom, stand_->frontY(x) + 1e-6);
  }
  // The juice container is in depth order: lower bottoms in front.
  auto& jc = stand_->juiceContainer();
  for (int i = 1; i < jc.numChildren(); ++i)
    EXPECT_LE(validRectIn(*jc.getChildAt(i - 1), jc).bottom(), validRectIn(*jc.getChildAt(i), jc).bottom() + 1e-6);
}

TEST_F(JuiceTest, AMadeJuiceUsedUpVanishesWhileAStandBottleComesHome) {
  stand_->createJucie(2);
  // Holding a shared pointer keeps the juice alive after it leaves the container, so its parent
  // and destroyed state can still be asked.
  auto made = std::static_pointer_cast<Juice>(madeJuices(*stand_).back()->self());
  made->createBornInfo();
  made->doEat();
  made->reborn();
  EXPECT_EQ(made->parent(), nullptr);
  EXPECT_TRUE(made->isDestroyed());

  auto bottle = std::static_pointer_cast<Juice>(stand_->juiceContainer().getChildByName("juice1")->self());
  Point home{bottle->x(), bottle->y()};
  // The birth place must be recorded while the bottle still stands on the counter. Recorded after
  // the move to the ground, it would make the ground its home.
  bottle->createBornInfo();
  ground().addChild(bottle);
  bottle->setX(300), bottle->setY(900);
  bottle->doEat();
  bottle->reborn();
  EXPECT_FALSE(bottle->visible());
  // Still hidden 900 ms after reborn() and back by 900 + 1500 = 2400 ms; the exact moment in
  // between is left open.
  waitMs(900);
  EXPECT_FALSE(bottle->visible());
  waitMs(1500);
  EXPECT_TRUE(bottle->visible());
  EXPECT_EQ(bottle->parent(), &stand_->juiceContainer());
  EXPECT_NEAR(bottle->x(), home.x, 1e-6);
  EXPECT_NEAR(bottle->y(), home.y, 1e-6);
  EXPECT_FALSE(bottle->isDestroyed());
}

TEST_F(JuiceTest, FoodOnTheCounterHopsAndFoodAboveTheBackEdgeFallsOntoIt) {
  struct Case {
    double x, bottom;  // where the donut's bottom is released, in the stand's coordinates
    double landsAt;    // its bottom after settling
  };
  auto backAt = [&](double x) { return stand_->backY(x); };
  // y grows downwards. A bottom released on the counter settles 10 units higher (200 to 190, 240
  // to 230), while one released above the back edge, such as 60 at x = -100, comes down to
  // backY(x).
  for (Case c : {Case{-100, 200, 190}, Case{60, 240, 230}, Case{-100, 60, backAt(-100)}, Case{100, 120, backAt(100)}}) {
    SCOPED_TRACE(c.x);
    auto food = make("ui.shiwai::Donut");
    putAt(food, *stand_, {c.x, 0});
    // Moves the food by the gap between the wanted bottom and the present one: if it were at 35
    // and 200 was wanted, y would grow by 165.
    double off = c.bottom - validRectIn(*food, *stand_).bottom();
    food->setY(food->y() + off);
    food->moveByAndRelease({0, 0});
    ASSERT_EQ(food->parent(), &stand_->juiceContainer());
    waitMs(1200);
    EXPECT_NEAR(validRectIn(*food, *stand_).bottom(), c.landsAt, 1e-6);
  }
}

TEST_F(JuiceTest, ACharacterStepsBehindTheCounterOnlyFromItsZone) {
  struct Case {
    double x, y;
    bool taken;
  };
  auto p = person(1);
  ASSERT_TRUE(p);
  // The zone's tested limits belong to it: x from -156 to 104 and y down to 262. One unit beyond
  // each, at -157, 105 and 263, the character is refused.
  for (Case c : {Case{0, 200, true}, Case{-156, 100, true}, Case{104, 262, true}, Case{-157, 100, false},
                 Case{105, 100, false}, Case{0, 263, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
    // An accepted drop leaves the character behind the counter, so each round starts by bringing
    // it back to the ground, whose coordinates the position below is given in.
    ground().addChild(p);
    Point at = ground().globalToLocal(stand_->localToGlobal({c.x, c.y}));
    p->setX(at.x), p->setY(at.y);
    engine::vo::TouchedPointItem item(p);
    EXPECT_EQ(stand_->findHandler(item) == stand_, c.taken);
    if (!c.taken) continue;
    stand_->handleDrop(item);
    EXPECT_EQ(p->parent(), &stand_->personContainer());
    waitMs(1500);
    // Wherever in the zone it was released, it ends at the same height as the vendor.
    EXPECT_NEAR(p->y(), 210, 1e-6);
  }
}

TEST_F(JuiceTest, OnlyFruitGoesIntoTheJuicer) {
  auto donut = make("ui.shiwai::Donut");
  putAt(donut, *machine_, {-20, 0});
  engine::vo::TouchedPointItem item(donut);
  EXPECT_EQ(stand_->findHandler(item), stand_);
  auto lemon = make<Fruit>("ui.shiwai::Lemon");
  putAt(lemon, *machine_, {-20, 0});
  engine::vo::TouchedPointItem fruit(lemon);
  // The search starts at the stand but prefers the juicer inside it when the fruit is over its
  // mouth.
  EXPECT_EQ(stand_->findHandler(fruit), machine_);
  // Far off the juicer's mouth, the counter takes the fruit.
  putAt(lemon, *stand_, {150, 230});
  // The same item is asked again after the lemon has moved, so the answer follows the lemon's
  // present place.
  EXPECT_EQ(stand_->findHandler(fruit), stand_);
}

TEST_F(JuiceTest, TheVendorDrinksAMadeJuiceBroughtToItsMouthAndItIsGone) {
  showOnScreen(*stand_);
  stand_->createJucie(3);
  waitMs(1500);
  auto juice = std::static_pointer_cast<Juice>(madeJuices(*stand_).back()->self());
  auto vendor = person(FruitStore::VENDOR_ID);
  platform::Rectangle r = juice->getValidRect(nullptr);
  Point from{r.x + r.width / 2, r.y + r.height / 2};
  Point mouth = vendor->localToGlobal(vendor->mouthPoint());
  // The object rises by the drag lift when picked up; the finger makes up for it.
  double lift = app::ScreenSolution::getInstance()->dragOffsetY * game_->scaleY();
  // With a lift of -60, for example, the finger must end 60 units below the mouth for the juice
  // itself to reach it.
  Point to{mouth.x, mouth.y - lift};
  int eats = soundCount("FX_EAT");
  script("drag 7 " + at(from) + " " + at(to) + " 300\nwait 100");
  EXPECT_EQ(soundCount("FX_EAT"), eats + 1);
  waitMs(1500);
  EXPECT_EQ(juice->parent(), nullptr);
  EXPECT_TRUE(juice->isDestroyed());
}
