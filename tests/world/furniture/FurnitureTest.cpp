// The beach furniture: each zone takes and refuses by a table of cases, then the settles, the
// push-outs of the one-seat fixtures, the hammock's swing, the tent's campfire party and the
// characters that start at their fixtures.
#include <cmath>

#include "app/Constant.h"
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "world/doors/BeachTest.h"
#include "world/outdoor/Baskets.h"
#include "world/outdoor/Seats.h"
#include "world/outdoor/ShaoKaoFood.h"
#include "world/outdoor/StallTent.h"
#include "world/outdoor/Tables.h"
#include "world/shangdian/Tableware.h"

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;

namespace {
// A thing 260 units wide and 60 high standing on its origin.
class WideSpy : public engine::base::InteractiveObj {
 public:
  // Too wide for foodBasket1 wherever it is let go. The 60-wide spies show that basket's limits: a
  // left edge at -124 is taken and -125 refused, a right edge at 114 is taken and 115 refused. At
  // x -5 this box spans -135 to 125 and overshoots both ends.
  WideSpy() {
    graphics.beginFill(0x44aa88);
    graphics.drawRect(-130, -60, 260, 60);
    graphics.endFill();
  }
};
// Selects what thing() builds for a table row. The kinds differ in what a zone can test: the
// class, the type field or the width.
enum class What { Person, Thing, Food, Fruit, Wide };
// One release and its expected outcome. Many rows come in pairs a unit apart, to pin a limit from
// both sides: dengZi1 takes a character at x 49 and refuses it at x 50. When a zone's limit moves,
// both rows of its pair must move with it.
struct ZoneCase {
  const char* fixture;
  What what;
  double x, y;  // where the thing's origin is let go, in the fixture's coordinates
  // True when the thing ends up anywhere below the fixture in the display tree, not just as its
  // direct child.
  bool taken;
};
// Spies are 60 x 60 boxes standing on their origin: left x - 30, right x + 30, top y - 60.
const ZoneCase ZONES[] = {
    {"dengZi1", What::Person, 0, 0, true},        {"dengZi1", What::Person, 49, 24, true},
    {"dengZi1", What::Person, 50, 0, false},      {"dengZi1", What::Person, 0, -43, false},
    {"dengZi1", What::Person, 0, 25, false},      {"dengZi1", What::Thing, 0, 0, false},
    {"deskC", What::Thing, 0, 20, true},          {"deskC", What::Thing, 0, 47, true},
    {"deskC", What::Thing, 0, 48, false},         {"deskC", What::Thing, 0, -20, false},
    {"deskC", What::Thing, -127, 20, true},       {"deskC", What::Thing, -128, 20, false},
    {"deskC", What::Thing, 111, 20, true},        {"deskC", What::Thing, 112, 20, false},
    {"deskC", What::Person, 0, 20, false},
    {"diaoChuang", What::Person, 0, 100, true},   {"diaoChuang", What::Person, 379, 271, true},
    {"diaoChuang", What::Person, 380, 100, false}, {"diaoChuang", What::Person, 0, 94, false},
    {"diaoChuang", What::Person, 0, 272, false},  {"diaoChuang", What::Thing, 0, 100, false},
    {"foodBasket1", What::Thing, 0, -20, true},   {"foodBasket1", What::Thing, 0, -65, false},
    {"foodBasket1", What::Thing, 0, 45, true},    {"foodBasket1", What::Thing, 0, 46, false},
    {"foodBasket1", What::Thing, -94, -20, true}, {"foodBasket1", What::Thing, -95, -20, false},
    {"foodBasket1", What::Thing, 84, -20, true},  {"foodBasket1", What::Thing, 85, -20, false},
    {"foodBasket1", What::Wide, -5, -20, false},
    {"foodBasket2", What::Food, 0, 0, true},      {"foodBasket2", What::Food, 0, -50, false},
    {"foodBasket2", What::Food, 0, 50, false},    {"foodBasket2", What::Food, 99, 0, true},
    {"foodBasket2", What::Food, 100, 0, false},   {"foodBasket2", What::Thing, 0, 0, false},
    {"fruitC", What::Fruit, 0, 60, true},         {"fruitC", What::Fruit, 0, 69, false},
    {"fruitC", What::Fruit, 0, 20, false},        {"fruitC", What::Fruit, -194, 20, true},
    {"fruitC", What::Fruit, -195, 20, false},     {"fruitC", What::Fruit, 184, 50, true},
    {"fruitC", What::Fruit, 185, 50, false},      {"fruitC", What::Thing, 0, 60, false},
    {"qianShuiTan", What::Person, 0, 115, true},  {"qianShuiTan", What::Person, 98, -300, true},
    {"qianShuiTan", What::Person, 99, 0, false},  {"qianShuiTan", What::Person, 0, 116, false},
    {"qianShuiTan", What::Thing, 0, 257, true},   {"qianShuiTan", What::Thing, 0, 258, false},
    {"qianShuiTan", What::Thing, -417, 0, true},  {"qianShuiTan", What::Thing, -418, 0, false},
    {"qianShuiTan", What::Thing, 449, 0, true},   {"qianShuiTan", What::Thing, 450, 0, false},
    {"tangyi2", What::Person, 0, 0, true},        {"tangyi2", What::Person, 99, 156, true},
    {"tangyi2", What::Person, 100, 0, false},     {"tangyi2", What::Person, 0, -47, false},
    {"tangyi2", What::Person, 0, 157, false},     {"tangyi2", What::Thing, 0, 0, false},
    {"zhangPeng", What::Thing, 0, 100, false},
};
}  // namespace

class FurnitureTest : public BeachTest {
 protected:
  std::shared_ptr<InteractiveObj> thing(What w) {
    switch (w) {
      case What::Person: return loose(3);
      case What::Food: return std::make_shared<SpyFood>();
      case What::Wide: return std::make_shared<WideSpy>();
      case What::Fruit: {
        auto s = std::make_shared<Spy>();
        s->type = Constant::TYPE_FRUIT;
        return s;
      }
      case What::Thing: break;
    }
    return std::make_shared<Spy>();
  }
  // Whether the fixture (or anything inside it) now holds o.
  static bool holds(const platform::DisplayObject& f, const platform::DisplayObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
      if (p == &f) return true;
    return false;
  }
  // Where the thing's valid rectangle lies in space.
  static Rectangle rectIn(const InteractiveObj& o, const platform::DisplayObject& space) {
    Rectangle r = o.getValidRect(&space);
    if (r.height < 0) r.y += r.height, r.height = -r.height;
    if (r.width < 0) r.x += r.width, r.width = -r.width;
    return r;
  }
  void settle() { waitMs(1500); }
  // The dish, which the scene sets on the table top.
  world::outdoor::Disk* dish() const {
    auto* table = fixture<world::outdoor::DeskC>("deskC");
    return table ? dynamic_cast<world::outdoor::Disk*>(table->getChildByName("disk")) : nullptr;
  }
};

TEST_F(FurnitureTest, EachZoneTakesAndRefusesByItsTable) {
  // The dish on the table would take what is let go over it first.
  ASSERT_TRUE(dish());
  dish()->parent()->removeChild(dish());
  for (auto& c : ZONES) {
    SCOPED_TRACE(testing::Message() << c.fixture << " at " << c.x << "," << c.y);
    auto* f = fixture<platform::DisplayObjectContainer>(c.fixture);
    ASSERT_TRUE(f);
    showOnScreen(*f);
    auto o = thing(c.what);
    releaseAt(o, *f, {c.x, c.y});
    EXPECT_EQ(holds(*f, *o), c.taken);
    if (o->parent()) o->parent()->removeChild(o.get());
  }
}

// The character's rectangle comes from its art, so the offsets are worked out at run time instead
// of standing in the table.
TEST_F(FurnitureTest, TheTentTakesACharacterWhoseRectangleLiesInside) {
  auto* tent = fixture<world::outdoor::ZhangPeng>("zhangPeng");
  ASSERT_TRUE(tent);
  showOnScreen(*tent);
  auto who = loose(5);
  // Lays the character down without letting it go, so its rectangle can be measured with the
  // origin at the tent's (0, 0). An offset then shifts every edge by the same amount.
  putAt(who, *tent, {0, 0});
  Rectangle r = rectIn(*who, *tent);
  // Pairs around the left limit -529, the right limit 522 and the bottom limit 270, where touching
  // the limit already counts as outside. If the measured left edge were -40, dx -488 would put it
  // at -528, taken, and dx -489 at -529, refused.
  struct Case {
    double dx, dy;
    bool taken;
  } cases[] = {{-529 - r.left() + 1, 0, true}, {-529 - r.left(), 0, false}, {522 - r.right() - 1, 0, true},
               {522 - r.right(), 0, false},    {0, 270 - r.bottom() - 1, true}, {0, 270 - r.bottom(), false}};
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    // This lays the character on the ground again first, so one that the last case left in the
    // tent is out before the next try.
    releaseAt(who, *tent, {c.dx, c.dy});
    EXPECT_EQ(holds(*tent, *who), c.taken);
  }
}

TEST_F(FurnitureTest, StoolAndLoungersPushTheSitterOffWhenAnotherComes) {
  auto* stool = fixture<world::outdoor::DengZi>("dengZi1");
  ASSERT_TRUE(stool);
  showOnScreen(*stool);
  auto a = loose(2), b = loose(3);
  releaseAt(a, *stool, {10, 0});
  EXPECT_EQ(a->parent(), &stool->seat());
  EXPECT_DOUBLE_EQ(a->x(), 0);
  EXPECT_DOUBLE_EQ(a->y(), world::outdoor::DengZi::SIT_Y);
  Point before = a->localToGlobal({0, 0});
  releaseAt(b, *stool, {-10, 10});
  settle();
  EXPECT_EQ(b->parent(), &stool->seat());
  EXPECT_NE(a->parent(), &stool->seat());
  Point after = a->localToGlobal({0, 0});
  EXPECT_NEAR(after.x, before.x, 1);
  EXPECT_NEAR(after.y, before.y + 100, 1);

  // Lounger 1 pushes to the left, the others to the right.
  for (auto [name, dx] : {std::pair{"tangyi1", -100.0}, std::pair{"tangyi2", 100.0}}) {
    SCOPED_TRACE(name);
    auto* l = fixture<world::outdoor::TangYi>(name);
    ASSERT_TRUE(l);
    showOnScreen(*l);
    if (l->numChildren() == 0) releaseAt(loose(7), *l, {0, 50});
    auto* sitter = dynamic_cast<InteractiveObj*>(l->getChildAt(0));
    ASSERT_TRUE(sitter);
    auto keep = sitter->self();
    EXPECT_DOUBLE_EQ(sitter->x(), world::outdoor::TangYi::LIE_X);
    EXPECT_DOUBLE_EQ(sitter->y(), world::outdoor::TangYi::LIE_Y);
    Point from = sitter->localToGlobal({0, 0});
    auto next = loose(8);
    releaseAt(next, *l, {20, 20});
    settle();
    EXPECT_EQ(next->parent(), l);
    EXPECT_NE(sitter->parent(), l);
    Point to = sitter->localToGlobal({0, 0});
    EXPECT_NEAR(to.x - from.x, dx, 1);
    // Let go 50 lower, where the beach settles it.
    EXPECT_GT(to.y - from.y, 0);
  }
}

TEST_F(FurnitureTest, HammockLaysCharactersOnItsLineAndSwingsUntilTheCycleAfterTheLastLeaves) {
  auto* h = fixture<world::outdoor::DiaoChuang>("diaoChuang");
  ASSERT_TRUE(h);
  showOnScreen(*h);
  EXPECT_EQ(h->currentFrame(), 1);
  EXPECT_FALSE(h->isSwinging());
  auto a = loose(2), b = loose(3);
  releaseAt(a, *h, {100, 150});
  EXPECT_EQ(a->parent(), h->holder());
  EXPECT_NEAR(a->y(), h->lieY(a->x()), 1e-9);
  // The lower edge of the line at x, less 30.
  double dx = a->x() + 8;
  EXPECT_NEAR(a->y(), -10 + 193 * std::sqrt(1 - dx * dx / (469.0 * 469.0)) - 30, 1e-6);
  EXPECT_TRUE(h->isSwinging());
  releaseAt(b, *h, {-200, 150});
  EXPECT_EQ(h->holder()->numChildren(), 2);
  frames(30);
  EXPECT_TRUE(h->isSwinging());
  // Off the lying line's ends there is still a height, never NaN.
  EXPECT_TRUE(std::isfinite(h->lieY(2000)));
  EXPECT_DOUBLE_EQ(h->lieY(2000), h->lieY(-8 + 469));
  // Both leave: the swing ends on its last frame and rests on frame 1.
  for (auto& p : {a, b}) ground().addChild(p);
  bool restedAfterLast = false;
  for (int i = 0; i < 30 && h->isSwinging(); ++i) {
    int before = h->currentFrame();
    frames(1);
    if (!h->isSwinging()) restedAfterLast = before == h->totalFrames() || h->currentFrame() == 1;
  }
  EXPECT_FALSE(h->isSwinging());
  EXPECT_TRUE(restedAfterLast);
  EXPECT_EQ(h->currentFrame(), 1);
}

TEST_F(FurnitureTest, BasketsCrateAndTableSettleWhatTheyTake) {
  auto* b1 = fixture<world::outdoor::FoodBasket1>("foodBasket1");
  ASSERT_TRUE(b1);
  showOnScreen(*b1);
  auto s = std::make_shared<Spy>();
  releaseAt(s, *b1, {0, -40});
  settle();
  EXPECT_EQ(s->parent(), &b1->holder());
  EXPECT_NEAR(rectIn(*s, b1->holder()).bottom(), world::outdoor::FoodBasket1::FLOOR_Y, 1e-6);

  auto* b2 = fixture<world::outdoor::FoodBasket2>("foodBasket2");
  ASSERT_TRUE(b2);
  showOnScreen(*b2);
  EXPECT_EQ(b2->getChildIndex(&b2->holder()), 1);
  EXPECT_EQ(b2->holder().numChildren(), 4);  // the four skewers it starts with
  auto skewer = make<world::outdoor::ShaoKaoFood>("ui.shiwai::ShaoKao3");
  releaseAt(skewer, *b2, {-60, 10});
  EXPECT_EQ(skewer->parent(), &b2->holder());
  EXPECT_DOUBLE_EQ(skewer->x(), 25);
  EXPECT_DOUBLE_EQ(skewer->y(), -19);
  EXPECT_DOUBLE_EQ(skewer->rotation(), 92);
  auto food = std::make_shared<SpyOf<engine::base::FoodItem>>();
  food->graphics.clear();
  food->graphics.beginFill(0x336699);
  food->graphics.drawRect(-40, -20, 80, 20);
  releaseAt(food, *b2, {0, 0});
  EXPECT_EQ(food->parent(), &b2->holder());
  EXPECT_DOUBLE_EQ(food->rotation(), 90);

  auto* table = fixture<world::outdoor::DeskC>("deskC");
  ASSERT_TRUE(table);
  showOnScreen(*table);
  // Let go behind the top's back edge it drops onto it; let go over the top it stays.
  double edge = 5 - 39 * std::sqrt(1 - 9.0 / (145.0 * 145.0));  // the back edge at x 0
  EXPECT_NEAR(table->settleBy(0, -20), edge - (-20 - 30), 1e-9);
  EXPECT_DOUBLE_EQ(table->settleBy(0, 0), 0);
  EXPECT_DOUBLE_EQ(table->settleBy(0, 40), 0);
  EXPECT_TRUE(std::isfinite(table->settleBy(-400, -20)));
  if (auto* d = dish()) d->parent()->removeChild(d);
  auto cup = std::make_shared<Spy>();
  releaseAt(cup, *table, {0, -15});
  settle();
  EXPECT_EQ(cup->parent(), table);
  EXPECT_NEAR(cup->y() - 30, edge, 1e-6);
}

TEST_F(FurnitureTest, DivingStallSettlesOnTheCounterOrTheGroundInFront) {
  using world::outdoor::QianShuiTan;
  struct Case {
    Rectangle r;
    Point by;
  } cases[] = {{{-20, -100, 40, 60}, {0, 50}},   // high above the counter: onto it at 10
               {{-20, -30, 40, 60}, {0, 0}},     // its bottom at 30: stays
               {{-20, 40, 40, 60}, {0, 148}},    // low in front: onto the ground at 248
               {{-440, 40, 40, 60}, {26, 148}},  // and in from the left end
               {{370, 40, 40, 60}, {-24, 148}}};
  for (auto& c : cases) {
    Point by = QianShuiTan::settleBy(c.r);
    EXPECT_DOUBLE_EQ(by.x, c.by.x);
    EXPECT_DOUBLE_EQ(by.y, c.by.y);
  }
  auto* st = fixture<QianShuiTan>("qianShuiTan");
  ASSERT_TRUE(st);
  showOnScreen(*st);
  auto who = loose(2);
  releaseAt(who, *st, {40, -200});
  settle();
  EXPECT_EQ(who->parent(), &st->personContainer());
  EXPECT_NEAR(who->y(), QianShuiTan::STAND_Y, 1e-6);
  EXPECT_EQ(st->personContainer().getChildIndex(who.get()) >= 0, true);
  EXPECT_LT(st->getChildIndex(&st->personContainer()), st->getChildIndex(&st->objContainer()));
}

TEST_F(FurnitureTest, TheThreeFriendsInTheTentStartTheCampfirePartyEachTimeOneMoreComesIn) {
  auto* tent = fixture<world::outdoor::ZhangPeng>("zhangPeng");
  ASSERT_TRUE(tent);
  showOnScreen(*tent);
  auto* fire = dynamic_cast<platform::MovieClip*>(tent->getChildByName("fire"));
  ASSERT_TRUE(fire);
  auto one = loose(1), two = loose(2), three = loose(3), other = loose(5);
  releaseAt(one, *tent, {-200, 0});
  releaseAt(two, *tent, {0, 0});
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 0);
  releaseAt(three, *tent, {200, 0});
  settle();
  EXPECT_TRUE(tent->hasPartyFriends());
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
  EXPECT_TRUE(app::rewards::CaiDanController::getInstance()->isGot(8));
  EXPECT_GT(fire->currentFrame(), 1);
  // Its guests stand on the tent's floor line, masked to its inside.
  EXPECT_NEAR(rectIn(*two, tent->holder()).bottom(), std::max(78.0, rectIn(*two, tent->holder()).bottom()), 1e-6);
  EXPECT_TRUE(tent->holder().mask());
  // Any character more, or one of the three taken out and let in again, replays the party.
  releaseAt(other, *tent, {100, 0});
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 2);
  ground().addChild(two);
  releaseAt(two, *tent, {-100, 0});
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 3);
  auto& eggs = app::rewards::RewardsCollection::getInstance()->eggs();
  EXPECT_EQ(std::count(eggs.begin(), eggs.end(), 8), 1);
}

TEST_F(FurnitureTest, DishHoldsFoodAndBreaksOnlyEmpty) {
  auto* dish = this->dish();
  ASSERT_TRUE(dish);
  showOnScreen(*dish->parent());
  EXPECT_EQ(dish->type, 0);
  EXPECT_TRUE(dish->canBreakup());
  auto food = std::make_shared<SpyFood>();
  releaseAt(food, *dish, {0, 30});
  EXPECT_EQ(food->parent(), &dish->holder());
  EXPECT_FALSE(dish->canBreakup());
}

TEST_F(FurnitureTest, AnEmptyDishFallingFarLeavesDishShardsAndComesHomeWhenTheyAreThrownAway) {
  auto* d = dish();
  ASSERT_TRUE(d);
  showOnScreen(*d->parent());
  auto dish = std::static_pointer_cast<world::outdoor::Disk>(d->self());
  auto* home = dish->parent();
  EXPECT_EQ(home, fixture("deskC"));  // on the table, drawn above its picture when it comes home
  Point born{dish->x(), dish->y()};
  dish->createBornInfo();
  int broken = soundCount("FX_ITEM_BROKEN");
  // Let go 400 above the beach, it falls further than 200 and breaks.
  putAt(dish, *game_->floor(), {dish->localToGlobal({0, 0}).x - game_->floor()->x(), 300});
  dish->moveByAndRelease({0, 0});
  waitMs(3000);
  EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), broken + 1);
  EXPECT_EQ(dish->parent(), nullptr);
  // The shop's broken plate on its dish frame lies where the dish landed, standing for it.
  std::shared_ptr<world::shangdian::BrokenPlante> shards;
  for (auto& c : ground().children())
    if (auto s = std::dynamic_pointer_cast<world::shangdian::BrokenPlante>(c)) shards = s;
  ASSERT_TRUE(shards);
  EXPECT_EQ(shards->currentFrame(), world::shangdian::BrokenPlante::DISH);
  EXPECT_EQ(shards->view, dish);
  EXPECT_TRUE(shards->visible());
  waitMs(3000);
  EXPECT_EQ(dish->parent(), nullptr);  // still broken: nothing brings it back but its shards

  // Thrown into the beach's bin, the shards vanish and the dish is home 1000 ms later.
  auto* bin = fixture("bin1");
  ASSERT_TRUE(bin);
  showOnScreen(*bin);
  putAt(shards, *bin, {0, -40});
  shards->moveByAndRelease({0, 0});
  waitMs(600);
  EXPECT_EQ(shards->parent(), nullptr);
  EXPECT_FALSE(shards->view);
  EXPECT_EQ(dish->parent(), home);
  waitMs(2500);
  EXPECT_TRUE(dish->visible());
  EXPECT_DOUBLE_EQ(dish->x(), born.x);
  EXPECT_DOUBLE_EQ(dish->y(), born.y);
}

TEST_F(FurnitureTest, CharactersOneAndFourStartAtTheirFixturesOnlyOnce) {
  auto* st = fixture<world::outdoor::QianShuiTan>("qianShuiTan");
  auto* lounger = fixture<world::outdoor::TangYi>("tangyi1");
  ASSERT_TRUE(st && lounger);
  EXPECT_EQ(person(1)->parent(), &st->personContainer());
  EXPECT_DOUBLE_EQ(person(1)->x(), -31);
  EXPECT_DOUBLE_EQ(person(1)->y(), 34);
  EXPECT_EQ(person(4)->parent(), lounger);
  EXPECT_DOUBLE_EQ(person(4)->x(), 0);
  EXPECT_DOUBLE_EQ(person(4)->y(), 130);
  EXPECT_EQ(tray()->persons().size(), 10u);
  // Taken off and the player goes into a place and back: the lounger does not take it again.
  auto four = loose(4);
  ground().addChild(four);
  game_->startTransition("kejiguan");
  waitMs(1400);
  game_->back2Hall();
  waitMs(1400);
  EXPECT_NE(four->parent(), lounger);
  EXPECT_EQ(lounger->numChildren(), 0);
}
