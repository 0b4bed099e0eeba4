#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ads/AdsTest.h"
#include "ads/AdmobController.h"
#include "ads/CrossPromo.h"
#include "ads/VersionChecker.h"
#include "ads/ui/CPView.h"
#include "ads/ui/IconItem.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/core/BitmapData.h"
#include "platform/core/EventLog.h"
#include "platform/render/Renderer.h"
#include "support/LoopbackServer.h"
#include "support/PngBytes.h"

using Phase = app::MainApplication::Phase;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

// A labelled icon picture, as PNG bytes.
std::string iconPng(uint32_t argb) {
  platform::BitmapData bmp(190, 190, true, argb);
  bmp.fillRect({20, 20, 150, 150}, 0xFFFFFFFF);
  bmp.fillRect({50, 50, 90, 90}, argb);
  return testsupport::pngBytes(bmp);
}

class StartupWithAdsTest : public AdsTest {
 protected:
  LoopbackServer server;
  void SetUp() override {
    AdsTest::SetUp();
    ads::installAppServices(platform::ClassRegistry::instance());
    auto& s = platform::Settings::instance();
    s.set("nativeStandIns", true);
    s.set("makerHost", server.base());
    s.set("storeLookupHost", server.base());
    s.set("appStoreId", "1234567890");
    s.set("appVersion", "1.0.0");
    server.route("/lookup", Reply(200, R"({"results":[{"version":"1.0.0"}]})"));
    std::string apps;
    const uint32_t colours[] = {0xFFE8590C, 0xFF2F9E44, 0xFF1971C2, 0xFFAE3EC9, 0xFFF59F00, 0xFF0CA678, 0xFFE03131};
    for (int i = 0; i < 7; ++i) {
      server.route("/res/" + std::to_string(i) + ".png", Reply(200, iconPng(colours[i]), "image/png"));
      apps += std::string(i ? "," : "") + R"({"icon":")" + std::to_string(i) + R"(.png","link":"https://apps.test/)" +
              std::to_string(i) + R"("})";
    }
    server.route("/appinfo/getUnityInfo/",
                 Reply(200, R"({"baseUrl":")" + server.url("/res/") + R"(","more":"","apps":[)" + apps + "]}"));
  }
  app::MainApplication* root() const { return dynamic_cast<app::MainApplication*>(runner_->root()); }
  // Runs until the phase, in real time too, so the loopback replies arrive.
  bool reach(Phase p) {
    const double end = platform::Clock::instance().now() + 30000;
    while (root()->phase() != p && platform::Clock::instance().now() < end) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return root()->phase() == p;
  }
  static int nativeCalls(const std::string& name) {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "native" && e.fields.value("call", "") == name) ++n;
    return n;
  }
};

// A tablet on iOS whose version is live: consent, the store check, the splash, the banner and
// the house-ad column all play their part in the start-up.
TEST_F(StartupWithAdsTest, AnIOSTabletRunsTheWholeChain) {
  pose("ios-tablet");
  makeStage(2048, 1536);
  runner_->start("");
  ASSERT_TRUE(reach(Phase::Consent));
  EXPECT_EQ(nativeCalls("init"), 1);  // the consent prompt's
  ASSERT_TRUE(reach(Phase::Loading));
  EXPECT_TRUE(until([] { return ads::VersionChecker::getInstance()->isAvaliable(); }));
  EXPECT_EQ(server.hits("/lookup"), 1);
  EXPECT_EQ(server.hits("/gpinfo/"), 0);
  ASSERT_TRUE(reach(Phase::Splash));
  EXPECT_EQ(nativeCalls("showSplash"), 1);
  EXPECT_EQ(root()->phase(), Phase::Splash);
  ASSERT_TRUE(reach(Phase::Title));
  EXPECT_TRUE(ads::AdmobController::getInstance()->openAdArmed());
  frames(2);
  EXPECT_EQ(nativeCalls("showAdaptiveBanner"), 1);
  EXPECT_DOUBLE_EQ(app::ScreenSolution::getInstance()->yPlaceHolder, 180);

  auto overlay = ads::CrossPromo::getInstance();
  auto* column = overlay->column();
  ASSERT_TRUE(until([&] { return column->visible(); }));
  ASSERT_EQ(column->items().size(), 7u);
  // The first icons load; those below the screen wait.
  ASSERT_TRUE(until([&] { return column->items()[4]->picture() != nullptr; }));
  EXPECT_EQ(column->items()[6]->status(), ads::ui::IconItem::STATUS_ASKED);
  // A picture of the title with the column, kept for a look.
  frames(60);
  EXPECT_TRUE(platform::saveStagePNG(stage(), (std::filesystem::temp_directory_path() / "ads-startup-title.png").string()));
  // The overlay lies below the collection panel.
  EXPECT_LT(root()->getChildIndex(overlay.get()),
            root()->getChildIndex(app::rewards::RewardsCollection::getInstance().get()));
}

// The store does not have this version yet: no splash, and the title comes at once.
TEST_F(StartupWithAdsTest, AVersionNotYetLiveShowsNoSplash) {
  server.route("/lookup", Reply(200, R"({"results":[{"version":"0.9.0"}]})"));
  pose("ios-phone");
  runner_->start("");
  ASSERT_TRUE(reach(Phase::Loading));
  ASSERT_TRUE(until([this] { return server.hits("/lookup") == 1 && requestDone("/lookup"); }));
  ASSERT_TRUE(reach(Phase::Title));
  EXPECT_EQ(nativeCalls("showSplash"), 0);
  EXPECT_FALSE(ads::AdmobController::getInstance()->openAdArmed());
  // A phone shows no banner.
  EXPECT_EQ(nativeCalls("showAdaptiveBanner"), 0);
}

}  // namespace
