// The frog: its show on the first splash only, the golden ball once, the egg once, and the
// ball gone for good when it is used up.
#include "app/rewards/CaiDanController.h"
#include "engine/base/RubbishBin.h"
#include "world/kejiguan/GoldenBall.h"
#include "world/science/ScienceTest.h"

using app::rewards::CaiDanController;
using platform::Point;
using world::kejiguan::Frog;
using world::kejiguan::GoldenBall;

class FrogTest : public ScienceTest {
 protected:
  // Carries the frog by finger into the water on the right and lets it go.
  void splash(int id) {
    scrollTo(900);
    Point from = stageOf(frog(), {0, -40});
    Point to = water().localToGlobal({150, 330});
    down(id, from);
    move(id, to);
    up(id, to);
  }
  platform::DisplayObject* ball() const {
    auto* v4 = dynamic_cast<platform::DisplayObjectContainer*>(frog().getChildByName("v4"));
    return v4 ? v4->getChildByName("ball") : nullptr;
  }
  int eggs() const { return soundCount("FX_CAI_DAN"); }
};

TEST_F(FrogTest, TheFirstSplashPlaysTheShowThenTheFrogHoldsUpTheGoldenBallAndTheEggComes) {
  auto& f = frog();
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_IDLE);
  EXPECT_FALSE(f.getChildByName("water")->visible());
  splash(1);
  EXPECT_EQ(f.parent(), &water().topSprite());
  EXPECT_TRUE(f.getChildByName("water")->visible());
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_SHOW);
  EXPECT_TRUE(f.isShowing());
  EXPECT_FALSE(f.isFirstTime());
  frames(20);
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_SHOW);  // still performing
  EXPECT_EQ(eggs(), 0);
  frames(40);
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_BALL);
  EXPECT_FALSE(f.isShowing());
  EXPECT_TRUE(CaiDanController::getInstance()->isGot(CaiDanController::CAI_DAN_GOLDEN_BALL));
  EXPECT_EQ(eggs(), 1);
  ASSERT_TRUE(ball());

  // A press on the ball takes the ball into the finger; the frog sits down again.
  Point p = stageOf(*ball());
  down(2, p);
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_IDLE);
  EXPECT_EQ(f.parent(), &water().topSprite());  // the frog stays where it was
  auto* dragged = game_->dragLayer->numChildren() ? game_->dragLayer->getChildAt(0) : nullptr;
  ASSERT_TRUE(dragged);
  auto golden = std::dynamic_pointer_cast<GoldenBall>(dragged->self());
  ASSERT_TRUE(golden);
  Point floor = stageOf(inside(), {1600, 900});
  move(2, floor);
  up(2, floor);
  EXPECT_EQ(golden->parent(), store()->childContainer.get());

  // Used up, the ball is gone for good: it does not come back.
  golden->reborn();
  EXPECT_EQ(golden->parent(), nullptr);
  EXPECT_TRUE(golden->isDestroyed());
  waitMs(2000);
  EXPECT_EQ(golden->parent(), nullptr);

  // A second splash shows the ripple only: no show, no ball, no egg.
  splash(3);
  EXPECT_TRUE(f.getChildByName("water")->visible());
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_IDLE);
  frames(60);
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_IDLE);
  EXPECT_EQ(eggs(), 1);
}

TEST_F(FrogTest, APressBesideTheBallDragsTheFrogAndTheBallWaits) {
  splash(1);
  frames(60);
  auto& f = frog();
  ASSERT_EQ(f.currentFrame(), Frog::FRAME_BALL);
  // The frog's feet, well away from the ball over its head.
  Point feet = stageOf(f, {-30, -6});
  ASSERT_FALSE(ball()->getBounds(nullptr).containsPoint(feet));
  down(1, feet);
  EXPECT_EQ(f.parent(), game_->dragLayer.get());
  EXPECT_FALSE(f.getChildByName("water")->visible());
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_BALL);
  Point onFloor = stageOf(inside(), {1500, 900});
  move(1, onFloor);
  up(1, onFloor);
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_BALL);
  // The ball is still there for the taking.
  down(2, stageOf(*ball()));
  EXPECT_EQ(f.currentFrame(), Frog::FRAME_IDLE);
  up(2, stageOf(inside(), {1500, 850}));
}

TEST_F(FrogTest, WithTheEggFoundInAnEarlierRunTheShowAndTheBallStillComeButNoSecondEgg) {
  CaiDanController::getInstance()->init({CaiDanController::CAI_DAN_GOLDEN_BALL});
  splash(1);
  frames(60);
  EXPECT_EQ(frog().currentFrame(), Frog::FRAME_BALL);
  EXPECT_EQ(eggs(), 0);
}
