/*
 * Checks that the art assets hold the children, frames and symbols the ads code asks for by name,
 * so a renamed or dropped asset fails here instead of when a screen is built.
 */
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/ZuviAdsConfig.h"
#include "support/AssetContract.h"

namespace {

class AdsArtTest : public AdsTest {};

TEST_F(AdsArtTest, TheOverlayAndColumnHoldWhatTheCodeAsksFor) {
  EXPECT_TRUE(AssetContract("ui::CrossPromo")
                  .child("btnBack").child("btnCollection").child("btnParent").child("btnPrivacy")
                  .child("btnMore").child("btnHome").child("btnMap").child("cp")
                  .child("cp/bg").child("cp/maskView").child("cp/footer")
                  .check());
  // One frame per language choice: the button stops on 1, 2 or 3.
  EXPECT_TRUE(AssetContract("ui::PrivacyButton").totalFrames(3).check());
  EXPECT_TRUE(AssetContract("ui::BtnCollection").frames(1).check());
  EXPECT_TRUE(AssetContract("LoadingIndicator").frames(2).check());
  for (const char* s : {"ADS_CLOSE", "ADS_DOWNLOAD"}) EXPECT_TRUE(AssetContract(s).check());
}

TEST_F(AdsArtTest, EveryPosterExistsInBothLanguages) {
  auto rows = ads::ZuviAdsConfig::config();
  ASSERT_EQ(rows.size(), 3u);
  for (auto& r : rows)
    for (const char* lang : {"EN", "ZH"}) {
      std::string def = r.def;
      // The 6 is the length of #LANG# and must change with it. A name without the mark is checked
      // as it stands.
      if (auto at = def.find("#LANG#"); at != std::string::npos) def.replace(at, 6, lang);
      EXPECT_TRUE(AssetContract(def).check());
    }
}

TEST_F(AdsArtTest, EveryClassBuilds) { EXPECT_TRUE(AssetContract::everyClassBuilds()); }

}  // namespace
