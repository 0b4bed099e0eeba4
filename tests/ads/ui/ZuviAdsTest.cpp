/*
 * Shows the house advertisement posters on posed devices and checks which picture appears, how it
 * slides in, and what a tap opens. Every show() moves on to the next poster, and closing hides it
 * and runs the callback handed to that show(), if there was one. The device decides where the
 * store link sits: on a download sign on Android, on the picture itself on iOS. Tests that tap
 * first wait 550 ms for the slide-in to finish.
 */
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/ui/ZuviAds.h"

using ads::ui::ZuviAds;
using platform::Value;

namespace {

class ZuviAdsTest : public AdsTest {
 protected:
  std::shared_ptr<ZuviAds> poster;
  int closes = 0;
  void open(const std::string& device, const std::string& language = "en-US", int w = 1920, int h = 1080) {
    pose(device, language);
    services(w, h);
    poster = ZuviAds::getInstance();
    stage().addChild(poster);
  }
  platform::Callback<> onClose() { return platform::Callback<>::fn(nullptr, [this] { ++closes; }); }
  std::string shownSymbol() const {
    auto* c = poster->posterContainer();
    // Any count but one comes back as text such as "<0 pictures>". A failed comparison then shows
    // the count, and the cast below never runs on an empty container.
    if (c->numChildren() != 1) return "<" + std::to_string(c->numChildren()) + " pictures>";
    return dynamic_cast<platform::MovieClip*>(c->getChildAt(0))->symbolName();
  }
};

TEST_F(ZuviAdsTest, ShowsEachPosterInTurnInTheLanguageAndSlidesIn) {
  open("ios-phone", "en-US", 2560, 1080);
  EXPECT_FALSE(poster->visible());
  // Three posters and four rounds, so the last entry proves that the turn wraps to the first. The
  // third poster has no language ending.
  const char* expected[] = {"ZuviAdsPoster1_EN", "ZuviAdsPoster2_EN", "ZuviAdsPoster3", "ZuviAdsPoster1_EN"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    poster->show(onClose());
    EXPECT_TRUE(poster->visible());
    EXPECT_EQ(shownSymbol(), expected[i]);
    EXPECT_EQ(poster->posterContainer()->getChildAt(0)->x(), -15);
    EXPECT_EQ(poster->posterContainer()->getChildAt(0)->y(), -32);
    auto* content = poster->content();
    // Read straight after show(), before any time has passed: the slide starts transparent and 200
    // above its resting place.
    EXPECT_EQ(content->alpha(), 0);
    EXPECT_DOUBLE_EQ(content->y(), -200);
    waitMs(550);
    EXPECT_EQ(content->alpha(), 1);
    EXPECT_DOUBLE_EQ(content->y(), 0);
    // Centred at the smaller per-axis factor.
    EXPECT_DOUBLE_EQ(content->scaleX(), 1);
    // The factors are 2560 / 1920 = 4/3 and 1080 / 1080 = 1. The smaller one wins, which leaves
    // 640 spare and puts the content at 320.
    EXPECT_DOUBLE_EQ(content->x(), (2560 - 1920) / 2.0);
    script("tap @ADS_CLOSE");
    EXPECT_FALSE(poster->visible());
    EXPECT_EQ(closes, i + 1);
  }
  EXPECT_TRUE(links().empty());
}

TEST_F(ZuviAdsTest, ChinesePostersUseTheirChineseArt) {
  open("ios-phone", "zh-TW");
  poster->show();
  EXPECT_EQ(shownSymbol(), "ZuviAdsPoster1_ZH");
}

TEST_F(ZuviAdsTest, AndroidOpensGooglePlayFromTheDownloadSign) {
  open("android-phone");
  EXPECT_TRUE(poster->downloadSign()->visible());
  poster->show(onClose());
  waitMs(550);
  // The picture itself does nothing on Android.
  script("tap 600 600");
  EXPECT_TRUE(poster->visible());
  script("tap @ADS_DOWNLOAD");
  EXPECT_EQ(links(), std::vector<std::string>{"market://details?id=com.zuviland.tidepool"});
  EXPECT_FALSE(poster->visible());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(poster->row(), 1u);
}

TEST_F(ZuviAdsTest, ElsewhereThePictureOpensItsStoreAddress) {
  // Addresses are looked up by app id. Only the first poster's app gets one, so the second showing
  // below has none.
  platform::Settings::instance().set("houseAdLinks", Value{{"com.zuviland.tidepool", "https://store.test/app/1"}});
  open("ios-tablet");
  EXPECT_FALSE(poster->downloadSign()->visible());
  poster->show();
  waitMs(550);
  script("tap 600 600");
  EXPECT_EQ(links(), std::vector<std::string>{"https://store.test/app/1"});
  EXPECT_FALSE(poster->visible());
  // A row without an address opens nothing, and still closes.
  poster->show();
  waitMs(550);
  script("tap 600 600");
  EXPECT_EQ(links().size(), 1u);
  EXPECT_FALSE(poster->visible());
  EXPECT_TRUE(traced("no store address for"));
}

}  // namespace
