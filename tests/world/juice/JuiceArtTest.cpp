// The asset contract of the food corner: the children and frames its code asks for.
#include "world/juice/JuiceTest.h"

#include "support/AssetContract.h"

TEST_F(JuiceTest, TheFoodCornerArtHoldsWhatItsCodeReads) {
  EXPECT_TRUE(AssetContract("ui.shiwai::FruitStore").child("ani").child("juice1").child("juice2").child("juice3")
                  .check());
  // The colour clip sits two levels below the running juicer.
  EXPECT_TRUE(AssetContract("ui.shiwai::JuiceMachine").totalFrames(2).child("run/colour", 2).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::JuiceColour").totalFrames(4).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::ShaoKaoLu").child("airMc").child("food1").child("food2").child("food3")
                  .check());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(AssetContract("ui.shiwai::Juice" + std::to_string(n)).check()) << n;
    EXPECT_TRUE(AssetContract("ui.shiwai::ShaoKao" + std::to_string(n)).check()) << n;
  }
  EXPECT_TRUE(AssetContract("ui::Tambrila").child("containerView/fruitStore").child("containerView/shaoKaoLu")
                  .check());
}
