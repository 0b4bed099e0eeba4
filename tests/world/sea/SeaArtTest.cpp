// The asset contract of the sea's end of the beach: the children and frames its code reads.
#include "support/AssetContract.h"
#include "world/sea/SeaTest.h"

// Checks, class by class, that the art has the named children and frame counts, without starting a
// beach. Each check is an EXPECT, so one failure does not hide the next, and the loops print the
// ring or number that failed.
TEST_F(SeaTest, TheSeaArtHoldsWhatItsCodeReads) {
  EXPECT_TRUE(AssetContract("ui::Tambrila").child("containerView/sea/boat").check());
  EXPECT_TRUE(AssetContract("ui.shiwai::HaiDaoChuanEntrance").totalFrames(2).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::HuaBan").child("ban").child("p").child("water").check());
  EXPECT_TRUE(AssetContract("HuaBanArt").totalFrames(3).check());
  for (const char* ring : {"ui.shiwai::YouYongQuan", "ui.shiwai::YouYongQuanTianE"})
    EXPECT_TRUE(AssetContract(ring).child("p").child("water").check()) << ring;
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(AssetContract("ui.shiwai::FanChuanBan" + std::to_string(n)).child("holder").child("sand").check()) << n;
  // Number 9 is left out of the list, so the finds checked are 1 to 8, 10 and 11.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
    AssetContract find("ui.shiwai::ShaTanItem" + std::to_string(n));
    find.child("sand");
    // The names asked for gather in the one contract until check() runs; finds 1 to 3 need both
    // sands, the others only the first.
    if (n <= 3) find.child("sand2");
    EXPECT_TRUE(find.check()) << n;
  }
  EXPECT_TRUE(AssetContract("ui.shiwai::HaiLuoJew").check());
  EXPECT_TRUE(AssetContract("ui.shiwai::JiuShengYi1").check());
  EXPECT_TRUE(AssetContract("ui.shiwai::JiuShengYi2").check());
  EXPECT_TRUE(AssetContract("ui.shiwai::Bubble").child("holder").frames(3).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::PiaoLiuPing").totalFrames(1).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::TreasureBox").totalFrames(87).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::WaDiaoXiang").totalFrames(138).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::WaDiaoXiangPicture").totalFrames(3).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::YingWu").totalFrames(3).check());
}
