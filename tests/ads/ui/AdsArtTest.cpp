/*
 * Checks the artwork of the ad screens against what the code needs from it: named children, frame
 * counts, posters for each language, and captions that stay readable. Most checks go through
 * AssetContract; the caption test reads the drawn items themselves and measures colour contrast.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/AdsTest.h"
#include "ads/ZuviAdsConfig.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"
#include "support/AssetContract.h"

namespace {

// Relative luminance and contrast ratio of two 0xRRGGBB colours, as for readable text.
double luminance(uint32_t rgb) {
  double l = 0, weight[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    // Shifts of 16, 8 and 0 pick red, green and blue in the order of the weights.
    double c = ((rgb >> (16 - 8 * i)) & 255) / 255.0;
    l += weight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return l;
}
double contrast(uint32_t a, uint32_t b) {
  double la = luminance(a), lb = luminance(b);
  // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. The order of the
  // arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class AdsArtTest : public AdsTest {};

TEST_F(AdsArtTest, TheOverlayAndColumnHoldWhatTheCodeAsksFor) {
  EXPECT_TRUE(AssetContract("ui::CrossPromo")
                  .child("btnBack").child("btnCollection").child("btnParent").child("btnPrivacy")
                  .child("btnMore").child("btnHome").child("btnMap").child("cp")
                  .child("cp/bg").child("cp/maskView").child("cp/footer")
                  .check());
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
      // A name without the placeholder is checked unchanged for both languages.
      if (auto at = def.find("#LANG#"); at != std::string::npos) def.replace(at, 6, lang);
      EXPECT_TRUE(AssetContract(def).check());
    }
}

// The top buttons' captions lie over whatever the place shows behind them (a dark wall, the
// sky): each caption stands on an opaque plate of the button's own that it contrasts with.
TEST_F(AdsArtTest, TheTopButtonsCaptionsReadOnAnyBackdrop) {
  for (const char* name : {"ui::BtnBack", "ui::BtnCollection"}) {
    auto sym = platform::SymbolLibrary::instance().symbol(name);
    ASSERT_TRUE(sym) << name;
    for (int lang = 1; lang <= 3; ++lang) {
      SCOPED_TRACE(std::string(name) + " language " + std::to_string(lang));
      const auto& items = sym->artAt(1, lang)->items();
      int captions = 0;
      for (size_t i = 0; i < items.size(); ++i) {
        const auto& t = items[i];
        if (t.kind != platform::GraphicsItem::Text || t.text.empty()) continue;
        ++captions;
        const platform::GraphicsItem* plate = nullptr;
        // Only items before the caption count, as those lie beneath it. The last match wins, so
        // the contrast is measured against the uppermost plate.
        for (size_t j = 0; j < i; ++j) {
          const auto& p = items[j];
          // The plate must be fully opaque and cover the caption's whole box, with one unit of
          // slack on each side.
          if (p.kind != platform::GraphicsItem::Text && p.filled && p.fillAlpha >= 1 && p.x <= t.x + 1 &&
              p.y <= t.y + 1 && p.x + p.w >= t.x + t.w - 1 && p.y + p.h >= t.y + t.h - 1)
            plate = &p;
        }
        ASSERT_NE(plate, nullptr) << "\"" << t.text << "\" has nothing of its own behind it";
        EXPECT_GE(contrast(t.fill, plate->fill), 4.5) << t.text;
      }
      // Without this count, a button that lost its caption would pass with nothing checked.
      EXPECT_EQ(captions, 1);
    }
  }
}

TEST_F(AdsArtTest, EveryClassBuilds) { EXPECT_TRUE(AssetContract::everyClassBuilds()); }

}  // namespace
