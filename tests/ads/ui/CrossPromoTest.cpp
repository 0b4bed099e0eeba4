/*
 * Drives the cross-promotion overlay through taps, resizes and web navigations, and checks what
 * the user would see and which addresses leave the app. Most tests start with open(), which poses
 * a device, fits the screen and leaves the overlay shown in its title state; setAsGame() then
 * switches it to its game state and back. Results are read in three ways: from the overlay's named
 * children, from the view it keeps for a web page, and from the event log, where loads and traces
 * are recorded. The overlay is a single instance, so a test that needs another device or language
 * starts afresh before it builds the next one.
 */
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/CPManager.h"
#include "ads/CrossPromo.h"
#include "ads/ui/CPView.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/core/EventLog.h"
#include "platform/core/Single.h"
#include "platform/web/LocationChangeEvent.h"

using ads::CrossPromo;
using platform::Value;

namespace {

class CrossPromoTest : public AdsTest {
 protected:
  // Null until open() or the test itself fills it. child(), shown() and the direct calls below go
  // through it unchecked, so filling it comes first.
  std::shared_ptr<CrossPromo> overlay;

  void open(int w = 1920, int h = 1080, const std::string& language = "en-US") {
    pose("android-tablet", language);
    platform::Settings::instance().set("makerHost", "https://maker.test");
    services(w, h);
    overlay = CrossPromo::getInstance();
    stage().addChild(overlay);
    // As the start-up does: visible with the title, anchored from the first fit.
    overlay->setVisible(true);
    app::ScreenSolution::getInstance()->update(w, h);
  }
  platform::DisplayObject* child(const char* name) const { return overlay->getChildByName(name); }
  // Needs both the child's own flag and the overlay's, because a child can stay flagged visible
  // inside a hidden parent. A name that is not found also counts as not shown.
  bool shown(const char* name) const {
    auto* c = child(name);
    return c && c->visible() && overlay->visible();
  }
  // The stage and the screen fit each hold the size, so both are told. The update is what moves
  // the anchored buttons.
  void resize(int w, int h) {
    stage().resize(w, h);
    app::ScreenSolution::getInstance()->update(w, h);
  }
  // Web view log entries of an action.
  static std::vector<Value> webview(const std::string& action) {
    std::vector<Value> out;
    // An entry without an action field reads as an empty string here, so it is passed over instead
    // of failing the lookup.
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "webview" && e.fields.value("action", "") == action) out.push_back(e.fields);
    return out;
  }
};

TEST_F(CrossPromoTest, MadeHiddenWithOnlyTheTitleButtons) {
  pose("android-phone");
  services();
  // Works on the instance directly instead of through open(), which would set it visible and so
  // spoil the check of its first state.
  auto o = CrossPromo::getInstance();
  EXPECT_FALSE(o->visible());
  for (const char* hidden : {"btnBack", "btnMap", "btnMore", "btnHome"}) EXPECT_FALSE(o->getChildByName(hidden)->visible()) << hidden;
  for (const char* on : {"btnParent", "btnPrivacy", "btnCollection"}) EXPECT_TRUE(o->getChildByName(on)->visible()) << on;
  EXPECT_EQ(o->child<platform::MovieClip>("btnCollection")->currentFrame(), 1);
  EXPECT_NE(o->column(), nullptr);
  EXPECT_FALSE(o->isGame());
}

TEST_F(CrossPromoTest, TitleButtonsKeepToTheirEdges) {
  // Wider than the design, so the scale stays 1 and the spare width lies at the sides: the parent
  // button keeps 95 from the left and 1080 - 95 = 985 from the top.
  open(2560, 1080);
  // Bottom-left anchored: the design distances to the left and bottom edges stay.
  EXPECT_DOUBLE_EQ(child("btnParent")->x(), 95);
  EXPECT_DOUBLE_EQ(child("btnParent")->y(), 985);
  EXPECT_DOUBLE_EQ(child("btnCollection")->x(), 85);
  resize(1920, 1440);
  EXPECT_DOUBLE_EQ(child("btnParent")->y(), 1440 - 95);
  EXPECT_DOUBLE_EQ(child("btnPrivacy")->y(), 1440 - 70);
  EXPECT_DOUBLE_EQ(child("btnCollection")->y(), 100);
  // Half the design size gives scale 0.5, and the distance to the edge shrinks with the button:
  // 540 - 47.5 = 492.5.
  resize(960, 540);
  EXPECT_DOUBLE_EQ(child("btnParent")->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(child("btnParent")->y(), 540 - 95 * 0.5);
}

TEST_F(CrossPromoTest, GameModeKeepsTheCollectionTopRightAndHidesTheTitleButtons) {
  open(2560, 1080);
  // The column needs a feed with an app before the game state is entered. Otherwise the later
  // checks that it is hidden would prove nothing.
  ads::CPManager::getInstance()->readFeed(R"({"baseUrl":"","apps":[{"icon":"a","link":"https://a.test"}]})");
  ASSERT_TRUE(shown("cp"));
  overlay->setAsGame(true);
  EXPECT_TRUE(overlay->isGame());
  EXPECT_TRUE(overlay->visible());
  for (const char* off : {"btnPrivacy", "btnParent", "cp", "btnBack", "btnMore", "btnHome", "btnMap"}) EXPECT_FALSE(shown(off)) << off;
  struct Size {
    int w, h;
  };
  for (Size s : {Size{2560, 1080}, Size{1280, 720}, Size{2048, 1536}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    resize(s.w, s.h);
    auto ss = app::ScreenSolution::getInstance();
    // The design x of 1833 lies 87 from the right edge, and that gap is scaled. At 1280x720 the
    // scale is 2/3, so x is 1280 - 58 = 1222; at 2048x1536 it is 16/15, so x is 2048 - 92.8 =
    // 1955.2.
    EXPECT_NEAR(child("btnCollection")->x(), s.w - (1920 - 1833) * ss->scale, 1e-9);
    EXPECT_NEAR(child("btnCollection")->y(), 86 * ss->scale, 1e-9);
  }
  // A feed that comes in game mode keeps the column hidden.
  ads::CPManager::getInstance()->readFeed(R"({"baseUrl":"","apps":[{"icon":"b","link":"https://b.test"}]})");
  EXPECT_FALSE(shown("cp"));

  overlay->setAsGame(false);
  EXPECT_TRUE(shown("btnPrivacy"));
  EXPECT_TRUE(shown("cp"));
  // Leaving the game state does not restore everything: the privacy button and the column return,
  // while the parent button stays hidden.
  EXPECT_FALSE(shown("btnParent"));
  // Back to the left anchor. The last size of the loop still holds, so the scale is 16/15 and x is
  // about 90.67.
  EXPECT_NEAR(child("btnCollection")->x(), 85 * app::ScreenSolution::getInstance()->scale, 1e-9);
}

TEST_F(CrossPromoTest, ShowBackFalseShowsTheBackButtonAndTrueHidesIt) {
  open();
  overlay->setAsGame(true);
  overlay->showBack(false);
  EXPECT_TRUE(shown("btnBack"));
  EXPECT_TRUE(overlay->backShown());
  EXPECT_FALSE(shown("btnMap"));
  overlay->showBack(true);
  EXPECT_FALSE(shown("btnBack"));
  EXPECT_FALSE(shown("btnMap"));
}

// The back button reaches whatever world the app frame has installed, through its interface.
TEST_F(CrossPromoTest, TheBackButtonAsksTheInstalledWorldForTheWayOutdoors) {
  struct World : app::IWorldActivity {
    int backs = 0;
    void back2Hall() override { ++backs; }
  };
  auto world = platform::make<World>();
  // The app frame is given a function that returns the world, not the world itself. It is
  // installed before the tap that makes the overlay ask for it.
  app::Subsystems::setWorld([world] { return world; });
  open();
  overlay->setAsGame(true);
  overlay->showBack(false);
  script("tap @btnBack");
  EXPECT_EQ(world->backs, 1);
}

TEST_F(CrossPromoTest, TheParentsPageLoadsOnceAndClosesItselfThroughAboutBlank) {
  open();
  script("tap @btnParent");
  auto* view = overlay->parentsView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->stage(), &stage());
  // Opening must log exactly one load. The count is compared again after the view has been closed
  // and reopened.
  auto loads = webview("load");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]["url"], "https://maker.test/appresource/pages/forparents.html");
  EXPECT_EQ(view->viewPort(), (platform::Rectangle{0, 0, 1920, 1080}));
  frames(2);

  // The page closes itself; the next tap shows the same view without loading it again.
  view->navigate("about:blank");
  // Closing only takes the view off the stage. The overlay still holds it, which is why the
  // pointer stays usable and the next tap can bring it back.
  EXPECT_EQ(view->stage(), nullptr);
  script("tap @btnParent\ntap @btnParent");
  EXPECT_EQ(overlay->parentsView(), view);
  EXPECT_EQ(view->stage(), &stage());
  EXPECT_EQ(webview("load").size(), 1u);

  // A link inside the page opens outside and the page stays.
  const std::string before = view->location();
  // With the address alone, navigate() acts as a tapped link in the main frame. The cases with
  // explicit arguments are in the next test.
  view->navigate("https://elsewhere.test/page?x=1");
  EXPECT_EQ(view->location(), before);
  EXPECT_EQ(view->stage(), &stage());
  EXPECT_EQ(links(), std::vector<std::string>{"https://elsewhere.test/page?x=1"});
  // A store link the view cannot open goes outside too.
  view->dispatchEvent(platform::ErrorEvent(platform::WebView::ERROR, "The protocol is not supported.: market://details?id=x"));
  // The address is taken from the tail of the error text, after the message and its colon.
  EXPECT_EQ(links().back(), "market://details?id=x");
  EXPECT_EQ(view->stage(), &stage());
}

// A page cannot open anything by itself: only a link the user tapped in the main frame goes
// outside, and one tap opens one link however many navigations the page makes of it.
TEST_F(CrossPromoTest, OnlyATapInTheMainFramePageOpensALinkOncePerTap) {
  open();
  overlay->openParents();
  auto* view = overlay->parentsView();
  ASSERT_NE(view, nullptr);
  // The rows share one view and their order matters. Gesture 0 means no tap. The framed tap with
  // gesture 7 is refused without using that gesture up, so the next row may still open with 7; the
  // row after it finds 7 spent, and 8 opens again.
  struct Case {
    const char* url;
    long gesture;
    bool mainFrame;
    bool opens;
  } cases[] = {
      {"https://elsewhere.test/frame", 0, false, false},       // a frame of another host, on load
      {"https://elsewhere.test/script", 0, true, false},       // the page changes its address itself
      {"https://elsewhere.test/framed-tap", 7, false, false},  // a tap inside a frame
      {"https://elsewhere.test/tap", 7, true, true},
      {"https://elsewhere.test/again", 7, true, false},  // the same tap's second navigation
      {"https://elsewhere.test/next-tap", 8, true, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each row, so the link count and the trace belong to this navigation alone and
    // not to an earlier row.
    platform::EventLog::instance().clear();
    view->navigate(c.url, c.gesture, c.mainFrame);
    EXPECT_EQ(links().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(traced("cancelled"), !c.opens);
    EXPECT_EQ(view->stage(), &stage());
  }
  // A script may still close the page.
  view->navigate("about:blank", 0, true);
  EXPECT_EQ(view->stage(), nullptr);
  // A long address is traced cut short.
  overlay->openParents();
  platform::EventLog::instance().clear();
  // Adds 1 << 20 = 1048576 characters to the address. Gesture 0 means it is refused, and the text
  // traced for it must stay under 400 characters.
  view->navigate("https://elsewhere.test/" + std::string(1 << 20, 'x'), 0, true);
  for (auto& e : platform::EventLog::instance().entries()) {
    if (e.kind == "trace") {
      EXPECT_LT(e.fields.value("text", "").size(), 400u);
    }
  }
}

TEST_F(CrossPromoTest, TheShownPageFollowsTheBannerAndTheStage) {
  open(2048, 1536);
  overlay->openParents();
  auto* view = overlay->parentsView();
  ASSERT_NE(view, nullptr);
  auto ss = app::ScreenSolution::getInstance();
  // The banner is stretched to the stage width: 2048 / 1024 = 2, so its 90 rows become a band of
  // 180 and the page keeps the 1356 below it.
  ss->onBannerReceived(1024, 90);
  EXPECT_EQ(view->viewPort(), (platform::Rectangle{0, 180, 2048, 1536 - 180}));
  ss->onBannerRemoved();
  EXPECT_EQ(view->viewPort(), (platform::Rectangle{0, 0, 2048, 1536}));
  resize(1536, 2048);
  EXPECT_EQ(view->viewPort(), (platform::Rectangle{0, 0, 1536, 2048}));
  // Off the stage it is left alone.
  view->navigate("about:blank");
  // At width 1536 this banner would make a band of 135, but a view that is off the stage keeps the
  // area it had.
  ss->onBannerReceived(1024, 90);
  EXPECT_EQ(view->viewPort(), (platform::Rectangle{0, 0, 1536, 2048}));
}

TEST_F(CrossPromoTest, MoreAppsPageNamesTheAppAndNoHostShowsNothing) {
  open();
  platform::Settings::instance().set("appId", "com.test app");
  ads::CPManager::getInstance()->app_id = "com.test app";
  overlay->openMore();
  ASSERT_NE(overlay->moreView(), nullptr);
  // The id travels in the fragment after the # sign, and its space has to be escaped as %20.
  EXPECT_EQ(webview("load").at(0)["url"], "https://maker.test/appresource/pages/moreapps.html#id=com.test%20app");

  fresh();
  open();
  // Set after open(), which puts a host in place itself. The tap must then find the host empty and
  // make no view at all.
  platform::Settings::instance().set("makerHost", "");
  script("tap @btnParent");
  EXPECT_EQ(overlay->parentsView(), nullptr);
  EXPECT_TRUE(webview("show").empty());
}

TEST_F(CrossPromoTest, PrivacyShowsAndOpensTheLanguagesPage) {
  struct Case {
    const char* language;
    int frame;
    const char* page;
  };
  // Each language has its own picture frame, but both Chinese variants lead to the same page.
  const Case cases[] = {{"en-US", 1, "https://maker.test/app_privacy_en_20220728.html"},
                        {"zh-CN", 2, "https://maker.test/app_privacy_google_zh20220728.html"},
                        {"zh-TW", 3, "https://maker.test/app_privacy_google_zh20220728.html"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.language);
    fresh();
    open(1920, 1080, c.language);
    auto* privacy = overlay->child<platform::MovieClip>("btnPrivacy");
    EXPECT_EQ(privacy->currentFrame(), c.frame);
    EXPECT_TRUE(privacy->buttonMode);
    script("tap @btnPrivacy");
    EXPECT_EQ(links(), std::vector<std::string>{c.page});
  }
}

TEST_F(CrossPromoTest, TheCollectionButtonOpensTheCollection) {
  open();
  stage().addChild(app::rewards::RewardsCollection::getInstance());
  auto* btn = overlay->child<platform::MovieClip>("btnCollection");
  // Moved off the first frame on purpose, so that the check after the tap shows that the tap
  // itself sets it back to 1.
  btn->gotoAndStop(2);
  script("tap @btnCollection");
  EXPECT_EQ(btn->currentFrame(), 1);
  EXPECT_TRUE(app::rewards::RewardsCollection::getInstance()->visible());
}

}  // namespace

namespace {

// The iOS-hidden store tag follows the system alone: shown elsewhere in both modes, hidden on
// iOS in both.
TEST_F(CrossPromoTest, TheStoreTagHidesOnlyOnIOSWhateverTheMode) {
  struct Case {
    const char* device;
    bool shown;
  } cases[] = {{"android-tablet", true}, {"ios-phone", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.device);
    // getInstance() would otherwise hand back the overlay built for the previous device.
    platform::Single<CrossPromo>::reset();
    pose(c.device);
    services(1920, 1080);
    overlay = CrossPromo::getInstance();
    stage().addChild(overlay);
    overlay->setVisible(true);
    frames(1);
    EXPECT_EQ(shown("storeTag"), c.shown);
    overlay->setAsGame(true);
    frames(1);
    EXPECT_EQ(shown("storeTag"), c.shown);
    // Takes this device's overlay off the stage before the next round replaces the pointer to it.
    stage().removeChild(overlay.get());
  }
}

}  // namespace
