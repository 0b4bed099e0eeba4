// The hologram projector in the hall: three animals in turn, the switch-off with its medal the
// first time, and switching on again always with animal 1.
#include "app/rewards/RewardsCollection.h"
#include "support/AssetContract.h"
#include "world/science/ScienceTest.h"

using app::rewards::RewardsCollection;
using world::kejiguan::QuanXiTouYing;

class ProjectorTest : public ScienceTest {
 protected:
  void SetUp() override {
    ScienceTest::SetUp();
    scrollTo(projector().x());
  }
  void tap() { tapOn(projector()); }
  int animalFrame() const {
    auto* a = projector().animalClip();
    return a ? a->currentFrame() : 0;
  }
  int medalShows() const { return soundCount("FX_REWARD"); }
};

TEST_F(ProjectorTest, ArtHoldsTheAnimalThreeLevelsDown) {
  EXPECT_TRUE(AssetContract(QuanXiTouYing::CLASS_NAME).frames(4).check());
  EXPECT_TRUE(AssetContract(world::kejiguan::TouYingAnimal::CLASS_NAME).frames(3).check());
  EXPECT_EQ(projector().currentFrame(), QuanXiTouYing::FRAME_ON);
  EXPECT_EQ(animalFrame(), 1);
}

TEST_F(ProjectorTest, TapsCycleTheAnimalsThenSwitchOffWithTheMedalAndBackOnWithAnimalOne) {
  auto& p = projector();
  auto rewards = RewardsCollection::getInstance();
  tap();
  EXPECT_EQ(p.animalType, 2);
  EXPECT_EQ(animalFrame(), 2);
  EXPECT_EQ(soundCount("FX_CLICK"), 2);  // the tap's click and the change's
  tap();
  EXPECT_EQ(animalFrame(), 3);
  EXPECT_FALSE(rewards->hasGot(RewardsCollection::MEDAL_TECH));
  EXPECT_EQ(medalShows(), 0);
  tap();  // after the third animal: off
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_GOING_OFF);
  EXPECT_EQ(soundCount(QuanXiTouYing::FX_OFF), 1);
  EXPECT_TRUE(rewards->hasGot(RewardsCollection::MEDAL_TECH));
  EXPECT_TRUE(p.isSwitching());
  tap();  // while switching: only the click
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_GOING_OFF);
  frames(30);
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_OFF);
  EXPECT_EQ(p.animalClip(), nullptr);
  tap();  // on again
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_GOING_ON);
  EXPECT_EQ(p.animalType, 1);
  EXPECT_EQ(soundCount(QuanXiTouYing::FX_ON), 1);
  frames(30);
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_ON);
  EXPECT_EQ(animalFrame(), 1);

  // A second round: the same animals, the switch-off without a second medal.
  int shows = medalShows();
  tap();
  EXPECT_EQ(animalFrame(), 2);
  tap();
  tap();
  EXPECT_EQ(p.currentFrame(), QuanXiTouYing::FRAME_GOING_OFF);
  EXPECT_EQ(soundCount(QuanXiTouYing::FX_OFF), 2);
  EXPECT_EQ(medalShows(), shows);
}
