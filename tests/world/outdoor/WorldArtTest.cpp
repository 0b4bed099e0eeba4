// The asset contract of the characters, the tray, the wearables and the outdoor scene: the
// children, frames and labels their code asks for, and every registered class builds.
#include "world/WorldTest.h"

#include "support/AssetContract.h"

// Holds the art library to what the world's code reads from it. Each contract names a symbol,
// chains the children, frame counts and labels wanted of it, and check() gives the verdict. The
// expectations don't stop a test, so one run lists every mismatch, with the symbol's name streamed
// in the loops. The last test builds the palms themselves, because there the order of children
// matters.
TEST_F(WorldTest, EveryClassOfTheWorldBuilds) { EXPECT_TRUE(AssetContract::everyClassBuilds()); }

TEST_F(WorldTest, TheCharacterArtHoldsWhatTheCharacterReads) {
  EXPECT_TRUE(AssetContract("SmallPerson")
                  .child("body/body").child("body/leftArm").child("body/rightArm").child("body/leftLeg")
                  .child("body/rightLeg").child("body/tail")
                  .child("clothes/clothes").child("clothes/leftArm").child("clothes/rightArm")
                  .child("clothes/leftLeg").child("clothes/rightLeg")
                  .child("normal").child("happy").child("talk").child("sleep").child("eat").child("hat")
                  .child("glasses")
                  .check());
  for (const char* part : {"PersonTorso", "PersonArmL", "PersonArmR", "PersonLeg", "PersonTail", "FaceNormal",
                           "FaceHappy", "FaceTalk", "FaceSleep"})
    EXPECT_TRUE(AssetContract(part).totalFrames(13).check()) << part;
  // Garment ids 1 to 24, the hat ids up to 23 with an empty last frame, one pair of glasses.
  for (const char* part : {"ClothesShirt", "ClothesSleeveL", "ClothesSleeveR", "ClothesShorts", "Cloth_Expanded",
                           "Cloth_Folded"})
    EXPECT_TRUE(AssetContract(part).totalFrames(24).check()) << part;
  EXPECT_TRUE(AssetContract("PersonHat").totalFrames(24).check());
  // Two frames for the one pair of glasses, as the hat has one frame more than its 23 ids.
  EXPECT_TRUE(AssetContract("PersonGlasses").totalFrames(2).check());
  EXPECT_TRUE(AssetContract("ui::PersonPanel").child("btn").child("personList").check());
  EXPECT_TRUE(AssetContract("PersonPanelBtn").totalFrames(2).check());
}

TEST_F(WorldTest, TheOutdoorArtHoldsWhatTheSceneReads) {
  EXPECT_TRUE(AssetContract("ui::Tambrila")
                  .child("containerView").child("areaViews").child("dayView").child("nightView")
                  .child("dayNightSwitcher/sun").child("dayNightSwitcher/moon")
                  .check());
  // The lamp test in TambrilaTest plays on from "close" and expects to rest on frame 194, so the
  // total and the label must change together with it.
  EXPECT_TRUE(AssetContract("ui.shiwai::LuDeng").totalFrames(194).label("close").check());
  // A tapped palm goes to frame 2 for the length of its drop, so "drop" is asked for on that
  // frame.
  for (const char* palm : {"ui.shiwai::YeZiShu1", "ui.shiwai::YeZiShu2"})
    EXPECT_TRUE(AssetContract(palm).frames(2).child("drop", 2).check()) << palm;
  // The coconut leaves the tree when this animation reaches frame 15.
  EXPECT_TRUE(AssetContract("YeZiDrop1").frames(15).check());
  EXPECT_TRUE(AssetContract("ui.shiwai::YeZi").totalFrames(2).check());
  for (int n = 1; n <= 31; ++n) {
    // There is no fifth wave in the set: 31 numbers less this one make 30, the count of waves the
    // night test finds on the floor.
    if (n == 5) continue;
    EXPECT_TRUE(AssetContract("ui::Wave" + std::to_string(n)).child("day").check()) << n;
  }
  // With nothing chained, only the symbol itself is asked for.
  for (const char* s : {"BombSmoke", "WaiJingContainer", "PACK_ANI", "ui.caidan::MagicBaoBing", "ui::TambrilaDark"})
    EXPECT_TRUE(AssetContract(s).check()) << s;
  EXPECT_TRUE(AssetContract("ui.shiwai::Spade").child("holder").check());
  EXPECT_TRUE(AssetContract("ui.shiwai::Windmill").child("holder").check());
}

TEST_F(WorldTest, ThePalmsDropAnimationIsTheFirstChildOfFrameTwo) {
  for (const char* palm : {"ui.shiwai::YeZiShu1", "ui.shiwai::YeZiShu2"}) {
    auto p = platform::ClassRegistry::instance().create(palm);
    ASSERT_TRUE(p);
    // Children belong to the frame being shown, so the palm must stand on frame 2 before they are
    // looked at.
    p->gotoAndStop(2);
    ASSERT_GT(p->numChildren(), 0);
    auto* first = dynamic_cast<platform::MovieClip*>(p->getChildAt(0));
    ASSERT_TRUE(first) << palm;
    // A shorter animation would end before frame 15 and no coconut would ever fall.
    EXPECT_GE(first->totalFrames(), 15);
  }
}
