// The gift box: wrapping by doPack (and wrapping a box again), the quick tap that unwraps it
// in the world view, presses that only move it, the random prize of an empty box, the wrapping
// overlay, and a prize that cannot be made.
#include <set>
#include <string>

#include "engine/base/IGiftBox.h"
#include "support/AssetContract.h"
#include "world/WorldTest.h"
#include "world/common/GiftBox.h"

using engine::base::InteractiveObj;
using platform::Point;
using world::common::GiftBox;

class GiftBoxTest : public WorldTest {
 protected:
  // A spy lying on the outdoor floor at a stage point.
  std::shared_ptr<Spy> lying(Point stagePt) { return place<Spy>(ground(), ground().globalToLocal(stagePt)); }
  std::shared_ptr<GiftBox> boxOf(platform::DisplayObjectContainer& in) {
    for (int i = in.numChildren() - 1; i >= 0; --i)
      if (auto b = std::dynamic_pointer_cast<GiftBox>(in.getChildAt(i)->self())) return b;
    return nullptr;
  }
  static int packAnis(const platform::DisplayObjectContainer& c) {
    int n = 0;
    for (int i = 0; i < c.numChildren(); ++i)
      if (c.getChildAt(i)->qualifiedName() == GiftBox::PACK_ANI) ++n;
    return n;
  }
  std::shared_ptr<GiftBox> wrap(const std::shared_ptr<InteractiveObj>& o, int design) {
    auto* in = o->parent();
    o->doPack(design);
    return in ? boxOf(*in) : nullptr;
  }
};

TEST_F(GiftBoxTest, WrappingReplacesTheObjectByABoxThatHoldsItAndAWrappedBoxPassesItsGiftOn) {
  startWorld();
  auto spy = lying({800, 900});
  auto r = spy->getValidRect(&ground());
  auto box = wrap(spy, 2);
  ASSERT_TRUE(box);
  EXPECT_EQ(spy->parent(), nullptr);
  EXPECT_EQ(box->parent(), &ground());
  EXPECT_EQ(box->type, app::Constant::TYPE_GIFT_BOX);
  EXPECT_EQ(box->currentFrame(), 2);
  EXPECT_EQ(box->gift(), spy);
  EXPECT_EQ(box->x(), r.x + r.width / 2);
  EXPECT_EQ(packAnis(*box), 1);
  EXPECT_EQ(app::GameData::packCount, 1);
  frames(4);
  EXPECT_EQ(box->currentFrame(), 2);  // the paper stays

  auto outer = wrap(box, 3);
  ASSERT_TRUE(outer);
  EXPECT_NE(outer, box);
  EXPECT_EQ(outer->gift(), spy);
  EXPECT_EQ(outer->currentFrame(), 3);
  ASSERT_TRUE(outer->unpack());
  EXPECT_EQ(spy->parent(), &ground());
  EXPECT_EQ(outer->parent(), nullptr);
  EXPECT_EQ(app::GameData::packCount, 3);
}

TEST_F(GiftBoxTest, AQuickTapUnwrapsTheBoxAndTheGiftIsDroppedInItsPlace) {
  // A dense screen lifts what a finger picks up by 60 units; the tap is judged without it.
  platform::Settings::instance().set("dpi", 216);
  app::ScreenSolution::getInstance()->update(1920, 1080);
  ASSERT_EQ(app::ScreenSolution::getInstance()->dragOffsetY, -60);
  startWorld();
  auto spy = lying({900, 950});
  auto box = wrap(spy, 1);
  ASSERT_TRUE(box);
  frames(30);  // the wrapping drop settles and the overlay ends
  EXPECT_EQ(packAnis(*box), 0);
  Point where{box->x(), box->y()};
  int packs = app::GameData::packCount;
  script("tap " + at(*box) + " 3");
  EXPECT_EQ(soundCount("FX_DO_UNPACK"), 1);
  EXPECT_EQ(box->parent(), nullptr);
  EXPECT_TRUE(box->isDestroyed());
  EXPECT_EQ(box->gift(), nullptr);  // a destroyed box forgets its gift
  EXPECT_EQ(spy->parent(), &ground());
  // It takes the box's place (where the drop of the lifted box left it).
  EXPECT_NEAR(spy->x(), box->x(), 1e-6);
  EXPECT_NEAR(spy->y(), box->y(), 1e-6);
  EXPECT_NEAR(box->x(), where.x, 1e-6);
  EXPECT_EQ(app::GameData::packCount, packs + 1);
  // The gift plays its unwrapping overlay where the box stood.
  EXPECT_EQ(spy->inAni ? spy->inAni->parent() : nullptr, spy.get());
  // A destroyed box takes no more presses.
  script("tap " + at(*spy) + " 4");
  EXPECT_EQ(soundCount("FX_DO_UNPACK"), 1);
}

TEST_F(GiftBoxTest, ALongPressOrADragOnlyMovesTheBox) {
  startWorld();
  struct Case {
    const char* what;
    double holdMs, dx;
    bool unwraps;
  } cases[] = {{"quick short drag", 0, 29, true},
               {"held too long", 250, 0, false},
               {"dragged 30 pixels", 0, 30, false},
               {"dragged far", 0, 200, false}};
  for (auto& c : cases) {
    auto spy = lying({700, 950});
    auto box = wrap(spy, 1);
    ASSERT_TRUE(box);
    frames(30);
    auto b = box->localToGlobal({0, -45});
    script("down 5 " + at(b));
    if (c.holdMs > 0) waitMs(c.holdMs);
    if (c.dx > 0) script("move 5 " + at(Point{b.x + c.dx, b.y}));
    script("up 5 " + at(Point{b.x + c.dx, b.y}));
    EXPECT_EQ(box->parent() == nullptr, c.unwraps) << c.what;
    EXPECT_EQ(spy->parent() != nullptr, c.unwraps) << c.what;
    frames(30);
    if (box->parent()) box->parent()->removeChild(box.get());
    if (spy->parent()) spy->parent()->removeChild(spy.get());
  }
}

TEST_F(GiftBoxTest, AnEmptyBoxGivesOneOfTheFivePrizesWithEqualChances) {
  startWorld();
  std::set<std::string> allowed(GiftBox::PRIZES.begin(), GiftBox::PRIZES.end());
  std::map<std::string, int> seen;
  platform::Random::instance().seed(7);
  for (int i = 0; i < 500; ++i) {
    auto box = platform::ClassRegistry::instance().create<GiftBox>(GiftBox::CLASS_NAME);
    ASSERT_TRUE(box);
    ground().addChild(box);
    ASSERT_TRUE(box->unpack());
    auto* prize = dynamic_cast<InteractiveObj*>(ground().getChildAt(ground().numChildren() - 1));
    ASSERT_TRUE(prize);
    ++seen[prize->qualifiedName()];
    ground().removeChild(prize);
  }
  ASSERT_EQ(seen.size(), 5u);
  for (auto& [name, n] : seen) {
    EXPECT_TRUE(allowed.count(name)) << name;
    EXPECT_GT(n, 60) << name;
    EXPECT_LT(n, 140) << name;
  }
}

TEST_F(GiftBoxTest, ANewWrappingOverlayReplacesARunningOneAndEndsAtItsLastFrame) {
  auto box = platform::ClassRegistry::instance().create<GiftBox>(GiftBox::CLASS_NAME);
  ASSERT_TRUE(box);
  box->showTransformAni();
  auto first = box->packAni();
  ASSERT_TRUE(first);
  frames(3);
  box->showTransformAni();
  EXPECT_NE(box->packAni(), first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(packAnis(*box), 1);
  EXPECT_EQ(box->getChildIndex(box->packAni().get()), box->numChildren() - 1);  // on top
  frames(box->packAni()->totalFrames() + 2);
  EXPECT_EQ(packAnis(*box), 0);
}

TEST_F(GiftBoxTest, ABoxThatCannotBeUnwrappedStays) {
  startWorld();
  auto& reg = platform::ClassRegistry::instance();
  for (const char* n : GiftBox::PRIZES) reg.remove(n);
  // Art alone makes a plain clip, which cannot be picked up: no prize.
  auto box = reg.create<GiftBox>(GiftBox::CLASS_NAME);
  ground().addChild(box);
  EXPECT_FALSE(box->unpack());
  EXPECT_EQ(box->parent(), &ground());
  EXPECT_FALSE(box->isDestroyed());
  EXPECT_EQ(app::GameData::packCount, 0);
  // Off the scene there is nowhere to put the gift.
  auto loose = reg.create<GiftBox>(GiftBox::CLASS_NAME);
  loose->setGift(std::make_shared<Spy>());
  EXPECT_FALSE(loose->unpack());
  EXPECT_TRUE(loose->gift());
  EXPECT_TRUE(traced("nothing to unwrap into"));
}

TEST_F(GiftBoxTest, TheArtHoldsThePapersAndThePrizes) {
  EXPECT_TRUE(AssetContract(GiftBox::CLASS_NAME).frames(2).check());
  for (const char* n : GiftBox::PRIZES) EXPECT_TRUE(AssetContract(n).check()) << n;
  EXPECT_TRUE(AssetContract(GiftBox::PACK_ANI).frames(2).check());
}
