// The grill: its skewers at the start, what it takes and how it lays it down, the smoke and the
// sizzle that follow whether food lies on it, and the sizzle that follows the screen.
#include "world/juice/JuiceTest.h"

#include "app/sound/SoundCtrller.h"
#include "app/sound/ViewAndSound.h"
#include "engine/vo/TouchedPointItem.h"
#include "world/outdoor/JuiceRects.h"
#include "world/outdoor/ShaoKaoFood.h"

using app::sound::ViewAndSound;
using world::outdoor::ShaoKaoFood;
using world::outdoor::ShaoKaoLu;
using world::outdoor::validRectIn;

class GrillTest : public JuiceTest {
 protected:
  platform::DisplayObject* smoke() { return grill_->getChildByName("airMc"); }
  bool sizzling() { return app::sound::SoundCtrller::getInstance()->isPlaying(ShaoKaoLu::SOUND); }
  void takeEverythingOff() {
    auto kids = grill_->foodContainer().children();
    for (auto& k : kids) ground().addChild(k);
  }
};

TEST_F(GrillTest, ItStartsWithThreeSkewersFryingBelowItsFrontRail) {
  auto& fc = grill_->foodContainer();
  EXPECT_EQ(fc.numChildren(), 3);
  for (const char* n : {"food1", "food2", "food3"}) EXPECT_TRUE(dynamic_cast<ShaoKaoFood*>(fc.getChildByName(n))) << n;
  EXPECT_EQ(grill_->getChildIndex(&fc), grill_->numChildren() - 2);
  EXPECT_TRUE(smoke()->visible());
  EXPECT_TRUE(grill_->isFrying());
}

TEST_F(GrillTest, TheSizzleFollowsTheScreenAndTheSmokeFollowsTheFood) {
  // At the start the grill is far right of the screen: smoke, but no sound.
  frames(2);
  EXPECT_TRUE(smoke()->visible());
  EXPECT_FALSE(sizzling());
  showOnScreen(*grill_);
  frames(1);
  EXPECT_TRUE(sizzling());

  takeEverythingOff();
  EXPECT_TRUE(smoke()->visible());
  frames(1);
  EXPECT_FALSE(smoke()->visible());
  EXPECT_FALSE(sizzling());
  EXPECT_FALSE(grill_->isFrying());
  frames(3);
  EXPECT_FALSE(sizzling());

  // Food on the empty grill brings both back at once.
  auto donut = make("ui.shiwai::Donut");
  releaseAt(donut, *grill_, {0, -100});
  ASSERT_EQ(donut->parent(), &grill_->foodContainer());
  EXPECT_TRUE(smoke()->visible());
  EXPECT_TRUE(sizzling());
  EXPECT_TRUE(grill_->isFrying());

  // Scrolled away it falls silent, smoking on.
  game_->floorVo().setX(0);
  frames(2);
  EXPECT_FALSE(sizzling());
  EXPECT_TRUE(smoke()->visible());
}

TEST_F(GrillTest, ASkewerLiesFlatWithItsBottomKeptOnTheRack) {
  struct Case {
    double bottom;  // released with its bottom here, in the grill's coordinates
    double landsAt;
  };
  for (Case c : {Case{-60, -72}, Case{-120, -120}, Case{-190, -190}}) {
    SCOPED_TRACE(c.bottom);
    auto sk = make<ShaoKaoFood>("ui.shiwai::ShaoKao1");
    putAt(sk, *grill_, {0, 0});
    sk->setRotation(sk->basketInfo->rotation);
    sk->setY(sk->y() + (c.bottom - validRectIn(*sk, *grill_).bottom()));
    sk->moveByAndRelease({0, 0});
    ASSERT_EQ(sk->parent(), &grill_->foodContainer());
    EXPECT_EQ(sk->rotation(), 0);
    waitMs(1200);
    EXPECT_NEAR(validRectIn(*sk, *grill_).bottom(), c.landsAt, 1e-6);
  }
  // Released with its bottom just above the rack's highest line, it falls onto it.
  engine::vo::TouchedPointItem item;
  auto sk = make<ShaoKaoFood>("ui.shiwai::ShaoKao2");
  putAt(sk, *grill_, {0, 0});
  sk->setY(sk->y() + (-197.5 - validRectIn(*sk, *grill_).bottom()));
  item.view = sk;
  ASSERT_EQ(grill_->findHandler(item), grill_);
  grill_->handleDrop(item);
  waitMs(1200);
  EXPECT_NEAR(validRectIn(*sk, *grill_).bottom(), -197, 1e-6);
}

TEST_F(GrillTest, OnlyEatableThingsGoOnTheRack) {
  auto onRack = [&](std::shared_ptr<platform::DisplayObject> o) {
    ground().addChild(o);
    platform::Point p = ground().globalToLocal(grill_->localToGlobal({0, -100}));
    o->setX(p.x), o->setY(p.y);
    engine::vo::TouchedPointItem item(o);
    return grill_->findHandler(item) == grill_;
  };
  EXPECT_TRUE(onRack(std::make_shared<SpyFood>()));
  EXPECT_TRUE(onRack(make("ui.shiwai::Lemon")));
  EXPECT_TRUE(onRack(make("ui.shiwai::Juice2")));
  EXPECT_FALSE(onRack(std::make_shared<Spy>()));
  EXPECT_FALSE(onRack(make("ui.shiwai::Spade")));
  EXPECT_FALSE(onRack(person(2)));
  // Outside the rack's rectangle nothing is taken.
  auto far = std::make_shared<SpyFood>();
  ground().addChild(far);
  platform::Point p = ground().globalToLocal(grill_->localToGlobal({0, 60}));
  far->setX(p.x), far->setY(p.y);
  engine::vo::TouchedPointItem item(far);
  EXPECT_NE(grill_->findHandler(item), grill_);
}

TEST(SkewerSlots, EachSkewerKnowsItsBasketSlot) {
  struct Case {
    std::shared_ptr<ShaoKaoFood> sk;
    double x, y, rotation;
  };
  EXPECT_FALSE(ShaoKaoFood().basketInfo.has_value());
  for (auto& c : {Case{std::make_shared<world::outdoor::ShaoKao1>(), -34, -18, 85},
                  Case{std::make_shared<world::outdoor::ShaoKao2>(), -53, 1, 44},
                  Case{std::make_shared<world::outdoor::ShaoKao3>(), 25, -19, 92},
                  Case{std::make_shared<world::outdoor::ShaoKao4>(), 78, -16, 104}}) {
    ASSERT_TRUE(c.sk->basketInfo);
    EXPECT_EQ(c.sk->basketInfo->x, c.x);
    EXPECT_EQ(c.sk->basketInfo->y, c.y);
    EXPECT_EQ(c.sk->basketInfo->rotation, c.rotation);
  }
}

// However a thing arrives (a skewer eaten elsewhere comes home by itself, with no drop), the
// grill fries whenever it holds one, and falls quiet once the last one leaves.
TEST_F(GrillTest, ASkewerComingHomeByItselfFriesAgain) {
  showOnScreen(*grill_);
  auto* skewer = dynamic_cast<ShaoKaoFood*>(grill_->foodContainer().getChildByName("food1"));
  ASSERT_NE(skewer, nullptr);
  auto keep = skewer->sharedAs<ShaoKaoFood>();
  skewer->createBornInfo();  // picked up on the grill: the grill is its home
  takeEverythingOff();
  frames(1);
  ASSERT_FALSE(grill_->isFrying());
  ASSERT_FALSE(smoke()->visible());

  // Eaten on the beach, it comes back to the rack 1000 ms later.
  skewer->doEatAndReborn();
  waitMs(1500);
  ASSERT_EQ(skewer->parent(), &grill_->foodContainer());
  frames(1);
  EXPECT_TRUE(grill_->isFrying());
  EXPECT_TRUE(smoke()->visible());
  EXPECT_TRUE(sizzling());

  // Carried off without a drop, it leaves the grill quiet again.
  ground().addChild(keep);
  frames(1);
  EXPECT_FALSE(grill_->isFrying());
  EXPECT_FALSE(sizzling());
}
