// The shop's fixtures: what each one takes and refuses by its zone and kind, and where what it
// takes comes to rest; the chair's newcomer pushing the sitter off; the asset contract.
#include <cmath>
#include <limits>

#include "support/AssetContract.h"
#include "world/shop/ShopTest.h"

using platform::Point;

namespace {
constexpr double ANY = std::numeric_limits<double>::quiet_NaN();
}

TEST_F(ShopTest, EachFixtureTakesAndRefusesByItsZoneAndKind) {
  // `at` is the origin in the fixture's space; a thing is a 60 x 60 box standing on its
  // origin (so `at` is its bottom centre). `ends` is where it comes to rest in the fixture's
  // space: a thing's bottom, a character's origin y (and x when given).
  struct Case {
    const char* fixture;
    const char* holder;  // where a taken one ends ("" for the fixture itself)
    int person;          // a character's id, 0 for a thing
    Point at;
    bool taken;
    double endsY, endsX;
  } cases[] = {
      // counter: the cashier's place behind it, the top in front
      {"cashCenter", "personContainer", 3, {100, 150}, true, 132, ANY},  // rises at once
      {"cashCenter", "personContainer", 3, {100, 40}, true, 132, ANY},   // falls
      {"cashCenter", "personContainer", 3, {10, 150}, false, ANY, ANY},
      {"cashCenter", "personContainer", 3, {100, 190}, false, ANY, ANY},
      {"cashCenter", "itemContainer", 0, {100, 60}, true, 115, ANY},
      {"cashCenter", "itemContainer", 0, {100, 118}, false, ANY, ANY},  // already lower than the top
      {"cashCenter", "itemContainer", 0, {-15, 60}, false, ANY, ANY},   // left edge past -39
      // chair: characters only
      {"chair1", "personContainer", 4, {10, 50}, true, 96, -9},
      {"chair1", "personContainer", 4, {60, 50}, false, ANY, ANY},
      {"chair1", "personContainer", 0, {0, 50}, false, ANY, ANY},
      // table: things stay where they are let go on the top
      {"desk2", "itemContainer", 0, {-110, -80}, true, -80, ANY},
      {"desk2", "itemContainer", 0, {-110, -50}, false, ANY, ANY},
      {"desk2", "itemContainer", 0, {160, -80}, false, ANY, ANY},
      {"desk2", "itemContainer", 5, {-110, -80}, false, ANY, ANY},
      // food shelf: the first matching row decides the board
      {"foodHuoJia", "", 0, {-40, -145}, true, -145, ANY},  // between the limit -140 and the line -149
      {"foodHuoJia", "", 0, {-40, -190}, true, -149, ANY},
      {"foodHuoJia", "", 0, {-160, 40}, true, 76, ANY},
      {"foodHuoJia", "", 0, {130, -30}, true, 12, ANY},
      {"foodHuoJia", "", 0, {380, 100}, true, 264, ANY},
      {"foodHuoJia", "", 0, {380, 275}, false, ANY, ANY},
      {"foodHuoJia", "", 6, {0, 100}, false, ANY, ANY},
      // front shelf: anywhere on its top, rising to 46 from below
      {"frontHuoJia", "itemContainer", 0, {-300, 0}, true, 0, ANY},
      {"frontHuoJia", "itemContainer", 0, {-300, 100}, true, 46, ANY},
      {"frontHuoJia", "itemContainer", 0, {-300, -100}, false, ANY, ANY},
      {"frontHuoJia", "itemContainer", 0, {-50, 0}, false, ANY, ANY},  // right edge past -43
      // shelf with two boards
      {"huoJia", "", 0, {-100, -120}, true, -23, ANY},
      {"huoJia", "", 0, {-100, -15}, true, -15, ANY},  // on the upper board's edge
      {"huoJia", "", 0, {-100, 100}, true, 192, ANY},
      {"huoJia", "", 0, {-100, 193}, true, 193, ANY},
      {"huoJia", "", 0, {-100, 197}, false, ANY, ANY},
      {"huoJia", "", 7, {0, 100}, false, ANY, ANY},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + (c.person ? "character" : "thing") + " at " + pt(c.at));
    auto& fixture = get(c.fixture);
    auto* holder = *c.holder ? dynamic_cast<platform::DisplayObjectContainer*>(
                                   dynamic_cast<platform::DisplayObjectContainer&>(fixture).getChildByName(c.holder))
                             : dynamic_cast<platform::DisplayObjectContainer*>(&fixture);
    ASSERT_TRUE(holder);
    std::shared_ptr<engine::base::InteractiveObj> obj;
    if (c.person) obj = person(c.person);
    else obj = std::make_shared<Spy>();
    letGo(obj, fixture, c.at);
    waitMs(2500);
    EXPECT_EQ(obj->parent() == holder, c.taken);
    if (c.taken && !std::isnan(c.endsY)) {
      if (c.person) {
        Point o = fixture.globalToLocal(holder->localToGlobal({obj->x(), obj->y()}));
        EXPECT_NEAR(o.y, c.endsY, 1e-6);
        if (!std::isnan(c.endsX)) {
          EXPECT_NEAR(o.x, c.endsX, 1e-6);
        }
      } else {
        EXPECT_NEAR(bottomIn(*obj, fixture), c.endsY, 1e-6);
      }
    }
    if (obj->parent()) obj->parent()->removeChild(obj.get());
    if (c.person) tray()->addPerson(person(c.person));
  }
}

// Things standing on a table, on the counter or on the front shelf are not asked for drops:
// what is let go over the plate on its table goes to the table. Standing in the room, the
// plate takes by its own zone.
TEST_F(ShopTest, APlateOnATableIsNotAskedButOneInTheRoomTakesByItsZone) {
  auto& desk = get<world::shangdian::Desk>("desk1");
  auto plate = std::static_pointer_cast<world::shangdian::PanZi>(get("panZi").self());
  auto spy = std::make_shared<Spy>();
  letGo(spy, *plate, {20, 0});
  waitMs(2500);
  EXPECT_EQ(spy->parent(), &desk.holder());
  EXPECT_EQ(plate->itemContainer().numChildren(), 0);

  // The same on the counter's top and the front shelf: the fixture takes it, not the plate.
  for (const char* fixture : {"cashCenter", "frontHuoJia"}) {
    SCOPED_TRACE(fixture);
    auto& f = get<platform::DisplayObjectContainer>(fixture);
    letGo(plate, f, fixture == std::string("cashCenter") ? Point{100, 60} : Point{-300, 0});
    waitMs(2500);
    auto* holder = f.getChildByName("itemContainer");
    ASSERT_EQ(plate->parent(), holder);
    auto other = std::make_shared<Spy>();
    letGo(other, *plate, {0, -10});
    waitMs(2500);
    EXPECT_EQ(other->parent(), holder);
    EXPECT_EQ(plate->itemContainer().numChildren(), 0);
    if (other->parent()) other->parent()->removeChild(other.get());
  }

  // Just above the room's floor: a short fall, so it lands whole.
  letGo(plate, inside(), {1500, 500});
  waitMs(2500);
  ASSERT_EQ(plate->parent(), &inside());
  for (auto [at, taken] : {std::pair{Point{20, 0}, true}, {Point{80, 0}, false}, {Point{20, 20}, false}}) {
    SCOPED_TRACE(pt(at));
    auto thing = std::make_shared<Spy>();
    letGo(thing, *plate, at);
    waitMs(2500);
    EXPECT_EQ(thing->parent() == &plate->itemContainer(), taken);
    if (taken) {
      EXPECT_NEAR(bottomIn(*thing, *plate), 0, 1e-6);
    }
    if (thing->parent()) thing->parent()->removeChild(thing.get());
  }
}

TEST_F(ShopTest, EveryTargetRefusesTheCart) {
  auto cart = std::make_shared<Spy>();
  cart->type = app::Constant::TYPE_CART;
  for (auto [fixture, at] : {std::pair<const char*, Point>{"cashCenter", {100, 60}}, {"desk2", {-110, -80}},
                             {"foodHuoJia", {-40, -190}}, {"frontHuoJia", {-300, 0}}, {"huoJia", {-100, -120}},
                             {"panZi", {20, 0}}}) {
    SCOPED_TRACE(fixture);
    auto& f = get(fixture);
    letGo(cart, f, at);
    waitMs(1500);
    EXPECT_EQ(cart->parent(), &inside());
  }
}

TEST_F(ShopTest, ANewcomerPushesTheSitterOffTheChair) {
  auto& chair = get<world::shangdian::Chair>("chair2");
  auto first = person(8), second = person(9);
  letGo(first, chair, {0, 40});
  waitMs(1500);
  ASSERT_EQ(first->parent(), &chair.holder());
  letGo(second, chair, {5, 30});
  waitMs(2500);
  EXPECT_EQ(second->parent(), &chair.holder());
  EXPECT_NE(first->parent(), &chair.holder());
  EXPECT_TRUE(first->parent());  // dropped again through the world view, not lost
  EXPECT_EQ(chair.holder().numChildren(), 1);
}

TEST_F(ShopTest, TheTablesStartLaidAndKeepWhereTheirThingsStood) {
  auto& desk1 = get<world::shangdian::Desk>("desk1");
  auto& desk2 = get<world::shangdian::Desk>("desk2");
  for (auto [desk, names] : {std::pair<world::shangdian::Desk*, std::vector<std::string>>{&desk1, {"panZi", "cup"}},
                             {&desk2, {"tiaowei1", "tiaowei2"}}}) {
    ASSERT_EQ(desk->holder().numChildren(), 2);
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      auto* item = dynamic_cast<engine::base::InteractiveObj*>(desk->holder().getChildAt(int(i)));
      ASSERT_TRUE(item);
      EXPECT_EQ(item->name, names[i]);
      // Laid where the room's art put it: on the table's top, inside its zone.
      double b = bottomIn(*item, *desk);
      EXPECT_GT(b, -105);
      EXPECT_LT(b, -57);
    }
  }
  // The table is sorted 50 units higher than it is drawn.
  auto drawn = desk1.getBounds(&inside());
  auto key = desk1.depthRect(&inside());
  ASSERT_TRUE(key);
  EXPECT_DOUBLE_EQ(key->bottom(), drawn.bottom() - 50);
}

TEST_F(ShopTest, TheFrontShelfHoldsItsDishesAndTheShelvesTheirGoods) {
  auto& front = get<world::shangdian::FrontHuoJia>("frontHuoJia");
  for (const char* n : {"food1", "food2", "food3"}) {
    auto* f = front.holder().getChildByName(n);
    ASSERT_TRUE(f) << n;
    EXPECT_TRUE(dynamic_cast<engine::base::FoodItem*>(f)) << n;
  }
  auto& cakes = get<platform::DisplayObjectContainer>("foodHuoJia");
  auto* cake = dynamic_cast<engine::base::FoodItem*>(cakes.getChildByName("cake1"));
  ASSERT_TRUE(cake);
  EXPECT_EQ(cake->type, app::Constant::TYPE_CAKE1);
}

TEST_F(ShopTest, TheArtHoldsWhatTheShopAsksFor) {
  EXPECT_TRUE(AssetContract("ui.stores::ShangDian")
                  .child("containerView")
                  .child("areaViews")
                  .child("containerView/desk1")
                  .child("containerView/desk2")
                  .child("containerView/panZi")
                  .child("containerView/cup")
                  .child("containerView/tiaowei1")
                  .child("containerView/tiaowei2")
                  .child("containerView/cashCenter/cashMachine")
                  .child("containerView/bin")
                  .check());
  EXPECT_TRUE(AssetContract("ui.shangdian::LaJiTong").frames(2).check());
  EXPECT_TRUE(AssetContract("ui.shangdian::FrontHuoJia").child("food1").child("food2").child("food3").check());
  EXPECT_TRUE(AssetContract("ui.shangdian::CashMachine").frames(3).child("invoiceView", 20).check());
  EXPECT_TRUE(AssetContract("ui.shangdian::CashScreen").text("_txt").check());
  EXPECT_TRUE(AssetContract("ui.shangdian::Invoice").text("_txt").check());
  EXPECT_TRUE(AssetContract("ui.shangdian::BrokenPlante").frames(2).check());
  EXPECT_TRUE(AssetContract("ui.shangdian::BrokenCup").check());
}
