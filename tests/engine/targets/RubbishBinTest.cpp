// The rubbish bin: its mouth, its refuse list, the medal, the shrink and the trip home.
#include "app/Constant.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/EngineTest.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/RubbishBin.h"
#include "platform/core/EventLog.h"

using app::Constant;
using engine::base::InteractiveObj;
using engine::base::RubbishBin;
using engine::vo::TouchedPointItem;

class Bin : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bin = create<RubbishBin>(RubbishBin::CLASS_NAME);
    ASSERT_TRUE(bin);
    bin->setX(800), bin->setY(600);
    world_->addChild(bin);
  }
  // A thing whose valid rectangle is (x, y, w, h) in the bin's coordinates.
  std::shared_ptr<InteractiveObj> thingAt(double x, double y, double w, double h, int kind = 0) {
    auto o = platform::make<InteractiveObj>();
    o->type = kind;
    o->graphics.beginFill(0x446688);
    o->graphics.drawRect(0, 0, w, h);
    o->setX(bin->x() + x), o->setY(bin->y() + y);
    world_->addChild(o);
    return o;
  }
  std::shared_ptr<RubbishBin> bin;
};

TEST_F(Bin, MouthOverlapTable) {
  struct Case {
    double x, y, w, h;
    bool taken;
  } cases[] = {
      {-20, -60, 40, 40, true},     // wholly inside
      {8, -60, 300, 40, false},     // 60 of 300 wide: under half of either
      {2.5, -60, 300, 40, true},    // 65.5 wide: half of the mouth
      {18, -60, 100, 40, true},     // 50 of 100: half of itself
      {19, -60, 100, 40, false},    // 49 of 100
      {-20, 5, 40, 40, false},      // 4 high
      {-20, -300, 40, 600, true},   // as high as the mouth
      {200, -60, 40, 40, false},    // beside it
      {-63 - 40, -60, 40, 40, false},  // touching the left edge only
  };
  for (auto& c : cases) {
    auto o = thingAt(c.x, c.y, c.w, c.h);
    TouchedPointItem item(o);
    EXPECT_EQ(bin->findHandler(item) == bin.get(), c.taken) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    world_->removeChild(o.get());
  }
}

TEST_F(Bin, RefusesCharactersClothesBoxesAndTheQuestThings) {
  for (int kind : {Constant::TYPE_CART, Constant::TYPE_PERSON, Constant::TYPE_CLOTHE, Constant::TYPE_GIFT_BOX,
                   Constant::TYPE_MIE_HUO_QI, Constant::TYPE_EGG, Constant::TYPE_DOLL, Constant::TYPE_NAN_GUA_CHE,
                   Constant::TYPE_MAGIC_STONE}) {
    TouchedPointItem item(thingAt(-20, -60, 40, 40, kind));
    EXPECT_EQ(bin->findHandler(item), nullptr) << kind;
  }
  for (int kind : {0, Constant::TYPE_HAT, Constant::TYPE_APPLE, Constant::TYPE_BUBBLE}) {
    TouchedPointItem item(thingAt(-20, -60, 40, 40, kind));
    EXPECT_EQ(bin->findHandler(item), bin.get()) << kind;
  }
}

TEST_F(Bin, SwallowsShrinksAndSendsHome) {
  using app::rewards::RewardsCollection;
  EXPECT_EQ(bin->currentFrame(), 1);
  EXPECT_FALSE(bin->isPlaying());
  auto o = thingAt(-20, -60, 40, 40);
  o->setX(300), o->setY(200);
  o->createBornInfo();
  o->setX(bin->x() - 20), o->setY(bin->y() - 60);
  TouchedPointItem item(o);
  ASSERT_EQ(bin->findHandler(item), bin.get());
  bin->handleDrop(item);
  EXPECT_TRUE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_GREEN));
  EXPECT_EQ(soundCount("FX_IN_RUBBISH_BIN"), 1);
  EXPECT_EQ(o->parent(), &bin->holder());
  EXPECT_EQ(bin->getChildIndex(&bin->holder()), 1) << "the holder is the bin's second child from the back";
  EXPECT_EQ(o->x(), -20);  // same screen place
  EXPECT_EQ(o->y(), -60);
  EXPECT_TRUE(bin->isPlaying());
  frames(6);  // 0.25 s
  EXPECT_GT(o->scaleX(), 0);
  EXPECT_LT(o->scaleX(), 1);
  frames(7);
  // Shrunk to nothing at (0, -40), then full size again and hidden on its way home.
  EXPECT_EQ(o->scaleX(), 1);
  EXPECT_FALSE(o->visible());
  EXPECT_EQ(o->parent(), world_.get());
  EXPECT_EQ(bin->currentFrame(), 1);
  EXPECT_FALSE(bin->isPlaying()) << "the lid ran through and rests on frame 1";
  waitMs(1100);
  EXPECT_TRUE(o->visible());
  waitMs(1000);
  EXPECT_EQ(o->x(), 300);
  EXPECT_DOUBLE_EQ(o->y(), 200);
  // The medal is shown once.
  auto again = thingAt(-20, -60, 40, 40);
  TouchedPointItem second(again);
  platform::EventLog::instance().clear();
  bin->handleDrop(second);
  EXPECT_EQ(soundCount("FX_REWARD"), 0);
  EXPECT_EQ(soundCount("FX_IN_RUBBISH_BIN"), 1);
}

TEST_F(Bin, ThingsInTheBinCannotBePickedUp) {
  auto o = thingAt(-20, -60, 40, 40);
  TouchedPointItem item(o);
  bin->handleDrop(item);
  EXPECT_FALSE(bin->mouseChildren);
  auto* hit = stage_->hitTarget(bin->x(), bin->y() - 40);
  EXPECT_NE(hit, o.get());
}
