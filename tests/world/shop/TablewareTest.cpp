// The plate, the cup and the seasoning bottles: an empty plate falling far breaks into shards
// on the line where it lands, a full one or a short fall lands whole, a cup breaks silently,
// the shards thrown into the shop's bin bring the whole thing home, and a bottle tilts while
// held.
#include "world/shangdian/ShopGoods.h"
#include "world/shop/ShopTest.h"

using platform::Point;
using world::shangdian::BrokenCup;
using world::shangdian::BrokenItem;
using world::shangdian::BrokenPlante;
using world::shangdian::PanZi;

class TablewareTest : public ShopTest {
 protected:
  // The shards lying in the room, if any.
  template <class T = BrokenItem>
  std::shared_ptr<T> shardsInRoom() const {
    for (auto& c : inside().children())
      if (auto s = std::dynamic_pointer_cast<T>(c)) return s;
    return nullptr;
  }
  std::shared_ptr<PanZi> plate() { return std::static_pointer_cast<PanZi>(get<PanZi>("panZi").self()); }
  // High on the wall: the room drops it onto the floor below, a fall of some 500 units.
  const Point HIGH{1500, 100};
  // Just above the wall's foot: a fall of about 120 units.
  const Point LOW{1500, 500};
};

TEST_F(TablewareTest, AnEmptyPlateFallingFarBreaksAndAFullOneLandsWhole) {
  auto p = plate();
  p->createBornInfo();  // picked up from the table once
  // Set down in the room: standing on its table it would not be asked for the cake.
  letGo(p, inside(), LOW);
  waitMs(2500);
  auto cake = make<world::shangdian::Cake>("ui.shangdian::Cake1");
  letGo(cake, *p, {20, 0});
  waitMs(500);
  ASSERT_EQ(cake->parent(), &p->itemContainer());

  letGo(p, inside(), HIGH);
  waitMs(2500);
  EXPECT_EQ(p->parent(), &inside());
  EXPECT_FALSE(shardsInRoom());
  EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), 0);
  const double landed = p->y();
  EXPECT_GT(landed - HIGH.y, 200);

  // A short fall of the empty plate: it lands whole.
  p->itemContainer().removeChild(cake.get());
  letGo(p, inside(), LOW);
  waitMs(2500);
  EXPECT_EQ(p->parent(), &inside());
  EXPECT_FALSE(shardsInRoom());

  letGo(p, inside(), HIGH);
  waitMs(2500);
  EXPECT_EQ(p->parent(), nullptr);
  auto shards = shardsInRoom<BrokenPlante>();
  ASSERT_TRUE(shards);
  EXPECT_EQ(shards->currentFrame(), BrokenPlante::PLATE);
  EXPECT_EQ(shards->view, p);
  EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), 1);
  // Where the plate would have landed, not below it where the breaking step had taken it.
  EXPECT_DOUBLE_EQ(shards->x(), HIGH.x);
  EXPECT_DOUBLE_EQ(shards->y(), landed);
  EXPECT_TRUE(shards->visible());
}

TEST_F(TablewareTest, ShardsThrownIntoTheBinBringThePlateBackToTheTable) {
  auto p = plate();
  auto& desk = get<world::shangdian::Desk>("desk1");
  Point home{p->x(), p->y()};
  p->createBornInfo();
  letGo(p, inside(), HIGH);
  waitMs(2500);
  auto shards = shardsInRoom();
  ASSERT_TRUE(shards);
  // Into the shop's bin: it shrinks them away in 500 ms.
  letGo(shards, get("bin"), {0, -40});
  waitMs(600);
  EXPECT_EQ(shards->parent(), nullptr);
  EXPECT_TRUE(shards->isDestroyed());
  EXPECT_FALSE(shards->view);
  EXPECT_EQ(p->parent(), &desk.holder());
  EXPECT_FALSE(p->visible());
  waitMs(1000);
  EXPECT_TRUE(p->visible());
  waitMs(1500);
  EXPECT_DOUBLE_EQ(p->x(), home.x);
  EXPECT_DOUBLE_EQ(p->y(), home.y);
}

TEST_F(TablewareTest, APlateThatNeverHadABirthPlaceStillComesBackFromItsShards) {
  auto p = make<PanZi>(PanZi::CLASS_NAME);
  p->setX(600), p->setY(900);
  inside().addChild(p);
  ASSERT_FALSE(p->bornInfo);
  ASSERT_TRUE(p->canBreakup());
  p->breakup();
  auto shards = shardsInRoom();
  ASSERT_TRUE(shards);
  shards->reborn();
  waitMs(2600);
  EXPECT_EQ(p->parent(), &inside());
  EXPECT_TRUE(p->visible());
  EXPECT_DOUBLE_EQ(p->y(), 900);
}

TEST_F(TablewareTest, APlateWithoutShardsToLeaveLandsWhole) {
  platform::ClassRegistry::instance().remove(BrokenPlante::CLASS_NAME);
  auto p = plate();
  letGo(p, inside(), HIGH);
  waitMs(2500);
  EXPECT_EQ(p->parent(), &inside());
  EXPECT_GT(p->y(), 500);
  EXPECT_FALSE(p->isMoving());
  EXPECT_TRUE(traced("no shards"));
  EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), 0);
}

TEST_F(TablewareTest, ACupBreaksSilently) {
  auto& cup = get<world::shangdian::Cup>("cup");
  auto c = std::static_pointer_cast<world::shangdian::Cup>(cup.self());
  EXPECT_TRUE(dynamic_cast<engine::IEatable*>(c.get()));
  letGo(c, inside(), LOW);
  waitMs(2500);
  EXPECT_EQ(c->parent(), &inside());  // a short fall
  letGo(c, inside(), HIGH);
  waitMs(2500);
  EXPECT_EQ(c->parent(), nullptr);
  auto shards = shardsInRoom<BrokenCup>();
  ASSERT_TRUE(shards);
  EXPECT_EQ(shards->view, c);
  EXPECT_EQ(soundCount("FX_ITEM_BROKEN"), 0);
}

TEST_F(TablewareTest, ASeasoningBottleTiltsWhileHeld) {
  auto& bottle = get<world::shangdian::TiaoWeiPing>("tiaowei1");
  auto b = bottle.getBounds(nullptr);
  Point grab{b.x + b.width / 2, b.y + b.height / 2};
  script("down 3 " + pt(grab));
  EXPECT_EQ(bottle.parent(), game_->dragLayer.get());
  EXPECT_DOUBLE_EQ(bottle.rotation(), world::shangdian::TiaoWeiPing::TILT);
  script("move 3 " + pt({grab.x - 200, grab.y + 150}));
  EXPECT_DOUBLE_EQ(bottle.rotation(), world::shangdian::TiaoWeiPing::TILT);
  script("up 3 " + pt({grab.x - 200, grab.y + 150}));
  EXPECT_DOUBLE_EQ(bottle.rotation(), 0);
  EXPECT_NE(bottle.parent(), game_->dragLayer.get());
}
