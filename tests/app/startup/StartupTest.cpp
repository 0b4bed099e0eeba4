#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/AppTest.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/BgSound.h"
#include "app/sound/SoundCtrller.h"
#include "app/ui/NetworkDetector.h"
#include "app/ui/StartScene.h"
#include "support/LoopbackServer.h"

using app::Constant;
using app::MainApplication;
using Phase = app::MainApplication::Phase;

namespace {

// The later subsystems as the root sees them, recording each call; consent and the splash ads
// can be held back to show that the chain waits for them.
struct FakeOnline : app::OnlineServices {
  std::vector<std::string> calls;
  bool versionAvailable = true, holdConsent = false, holdSplash = false, holdSecond = false;
  platform::Callback<> consent, splash, second;
  std::shared_ptr<platform::Sprite> overlay = platform::make<platform::Sprite>();
  void checkRemoteSwitch() override { calls.push_back("remoteSwitch"); }
  void startVersionCheck(const std::string& id) override { calls.push_back("versionCheck:" + id); }
  bool isVersionAvaliable() override {
    calls.push_back("isVersionAvaliable");
    return versionAvailable;
  }
  void startShowHint() override { calls.push_back("startShowHint"); }
  void onConsentReady(platform::Callback<> cb) override {
    calls.push_back("consent");
    if (holdConsent) consent = cb;
    else cb();
  }
  void initAnalytics() override { calls.push_back("analytics"); }
  void initAdmob() override { calls.push_back("initAdmob"); }
  void initSplash() override { calls.push_back("initSplash"); }
  void initAds() override { calls.push_back("initAds"); }
  void showSplash(platform::Callback<> cb) override {
    calls.push_back("showSplash");
    if (holdSplash) splash = cb;
    else cb();
  }
  void showBanner() override { calls.push_back("showBanner"); }
  void initSecondNetwork(platform::Callback<> cb) override {
    calls.push_back("secondNetwork");
    if (holdSecond) second = cb;
    else cb();
  }
  void startHouseAds() override { calls.push_back("houseAds"); }
  std::shared_ptr<platform::DisplayObject> crossPromo() override { return overlay; }
  void setAsGame(bool b) override { calls.push_back(b ? "asGame" : "asTitle"); }
  int count(const std::string& c) const { return int(std::count(calls.begin(), calls.end(), c)); }
};

// The world activity, counting what the root asks of it.
struct TestWorld : app::IWorldActivity {
  int starts = 0, ticks = 0, destroyed = 0;
  double lastDt = -1;
  void onStart(const app::PayloadPtr& b) override {
    IClipActivity::onStart(b);
    ++starts;
  }
  void onTick(app::Payload& p) override {
    ++ticks;
    lastDt = p.number("dt");
  }
  std::string qualifiedName() const override { return "TestWorld"; }
};

class StartupTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    install();
  }
  void install() {
    online = std::make_shared<FakeOnline>();
    world = platform::make<TestWorld>();
    app::Subsystems::setOnline(online);
    auto w = world;
    app::Subsystems::setWorld([w] { return w; }, [w] { ++w->destroyed; });
  }
  app::ui::StartScene* title() const {
    auto* c = root()->container.get();
    for (auto& ch : c->children())
      if (auto* t = dynamic_cast<app::ui::StartScene*>(ch.get())) return t;
    return nullptr;
  }
  // From the start to the end of the intro.
  void toPlayButton() {
    startToTitle();
    while (title() && !title()->playArmed()) frames(1);
  }
  void pressPlay() { script("tap @btnPlay 1\n"); }
  // A probe address that never answers (a closed port of this machine): the wait runs its
  // 5000 ms.
  static void probeUnanswered() {
    int closedPort;
    {
      testsupport::LoopbackServer gone;
      closedPort = gone.port();
    }
    platform::Settings::instance().set("networkProbeUrls",
                                       platform::Value::array({"http://127.0.0.1:" + std::to_string(closedPort) + "/"}));
  }
  double now() const { return platform::Clock::instance().now(); }

  std::shared_ptr<FakeOnline> online;
  std::shared_ptr<TestWorld> world;
};

}  // namespace

TEST_F(StartupTest, OfflineTheChainRunsInOrderAfterTheFiveSecondWait) {
  probeUnanswered();
  platform::Settings::instance().set("appStoreId", "1234567890");
  const double t0 = now();
  auto* r = startApp();
  EXPECT_EQ(r->phase(), Phase::NetworkWait);
  EXPECT_EQ(r->getChildAt(0)->qualifiedName(), "ui::NetworkDetector");
  EXPECT_EQ(stage().scaleMode, "noScale");
  EXPECT_EQ(stage().align, "TL");
  // Nothing happens in any frame that starts before 5000 ms have passed.
  while (now() + runner_->frameMs() < t0 + 5000 - 1e-6) {
    frames(1);
    ASSERT_TRUE(online->calls.empty()) << now() - t0;
  }
  EXPECT_EQ(r->container, nullptr);
  while (r->phase() == Phase::NetworkWait) frames(1);
  EXPECT_GE(now() - t0, 5000);
  EXPECT_LT(now() - t0, 5000 + 42);
  // Steps 2 to 4 ran in that same frame: the loading screen shows, the overlay is hidden.
  EXPECT_EQ(r->phase(), Phase::Loading);
  EXPECT_EQ(online->calls, (std::vector<std::string>{"remoteSwitch", "versionCheck:1234567890", "consent",
                                                     "analytics", "initAdmob", "initSplash", "initAds", "houseAds"}));
  EXPECT_FALSE(online->overlay->visible());
  ASSERT_EQ(r->container->numChildren(), 1);
  EXPECT_EQ(r->container->getChildAt(0)->qualifiedName(), "ui::Loading");
  EXPECT_FALSE(r->hintLayer->mouseEnabled);
  EXPECT_FALSE(r->hintLayer->mouseChildren);

  // 135 frames later the loading animation has ended and the title shows.
  const double loadStart = now();
  while (r->phase() == Phase::Loading) frames(1);
  EXPECT_NEAR((now() - loadStart) / runner_->frameMs(), 134, 1.01);
  EXPECT_EQ(r->phase(), Phase::Title);
  EXPECT_EQ(online->count("isVersionAvaliable"), 1);
  EXPECT_EQ(online->count("showSplash"), 1);
  EXPECT_EQ(online->calls.back(), "showBanner");
  EXPECT_TRUE(online->overlay->visible());
  EXPECT_EQ(soundCount("play", "SD_BG_GAME"), 1);
  // Bottom up: the network wait (hidden), the slot, the hint layer, the overlay, the panel.
  std::vector<std::string> order;
  for (auto& c : r->children()) order.push_back(c->name.empty() ? c->qualifiedName() : c->name);
  EXPECT_EQ(order, (std::vector<std::string>{"ui::NetworkDetector", "container", "hintLayer",
                                             online->overlay->qualifiedName(), "ui::RewardsCollection"}));
  EXPECT_FALSE(r->getChildAt(0)->visible());
  ASSERT_NE(title(), nullptr);
  EXPECT_EQ(r->container->numChildren(), 1);
  EXPECT_EQ(r->curActivity.get(), title());
  EXPECT_EQ(title()->getState(), Constant::STATE_STARTED);
  EXPECT_FALSE(app::rewards::RewardsCollection::getInstance()->visible());

  // "LoadCompleted" is acted on once.
  r->dispatchEvent("LoadCompleted", true);
  EXPECT_EQ(online->count("showSplash"), 1);
}

TEST_F(StartupTest, EachStepWaitsForTheCallbackBeforeIt) {
  online->holdConsent = true;
  auto* r = startApp();
  waitMs(8000);
  EXPECT_EQ(r->phase(), Phase::Consent);
  EXPECT_EQ(r->container, nullptr);
  online->consent();
  EXPECT_EQ(r->phase(), Phase::Loading);
  online->consent();  // a second answer changes nothing
  EXPECT_EQ(online->count("initAds"), 1);

  online->holdSplash = true;
  ASSERT_TRUE(runUntil(Phase::Splash));
  waitMs(3000);
  EXPECT_EQ(r->phase(), Phase::Splash);
  EXPECT_EQ(soundCount("play", "SD_BG_GAME"), 0);
  online->splash();
  EXPECT_EQ(r->phase(), Phase::Title);
}

TEST_F(StartupTest, NoSplashAdWhileTheVersionIsNotKnownOnTheStore) {
  online->versionAvailable = false;
  startToTitle();
  EXPECT_EQ(online->count("isVersionAvaliable"), 1);
  EXPECT_EQ(online->count("showSplash"), 0);
}

TEST_F(StartupTest, TheSecondNetworksSplashRunsFirstOnIOSInChinese) {
  struct Case {
    const char* manufacturer;
    const char* os;
    const char* language;
    bool second;
  } cases[] = {{"Mobile iOS", "iOS 16.4 arm64", "zh-TW", true},
               {"Mobile iOS", "iOS 16.4 arm64", "en-US", false},
               {"Mobile iOS", "iOS 16.4 x86_64", "zh-CN", false},  // a simulator is not iOS
               {"Mobile Android", "Android 13", "zh-CN", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.os) + " " + c.language);
    restart();
    install();
    auto& s = platform::Settings::instance();
    s.set("manufacturer", c.manufacturer);
    s.set("os", c.os);
    s.set("language", c.language);
    online->holdSecond = true;
    auto* r = startApp();
    waitMs(5100);
    EXPECT_EQ(online->count("secondNetwork"), c.second ? 1 : 0);
    EXPECT_EQ(r->phase(), c.second ? Phase::SecondSplash : Phase::Loading);
    if (c.second) {
      online->second();
      EXPECT_EQ(r->phase(), Phase::Loading);
    }
  }
}

TEST_F(StartupTest, AnEarlyProbeAnswerEndsTheWaitOnce) {
  testsupport::LoopbackServer server;
  server.route("/", testsupport::Reply(200, "home"));
  int closedPort;
  {
    testsupport::LoopbackServer gone;
    closedPort = gone.port();
  }
  platform::Settings::instance().set(
      "networkProbeUrls",
      platform::Value::array({"http://127.0.0.1:" + std::to_string(closedPort) + "/", server.url("/"), ""}));
  const double t0 = now();
  auto* r = startApp();
  auto detector = app::ui::NetworkDetector::getInstance();
  EXPECT_EQ(detector->runningMonitors(), 2u);  // the empty address is no probe
  for (int i = 0; i < 2000 && r->phase() == Phase::NetworkWait; ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(r->phase(), Phase::Loading);
  EXPECT_LT(now() - t0, 5000);
  EXPECT_TRUE(detector->ended());
  EXPECT_FALSE(detector->visible());
  EXPECT_EQ(detector->runningMonitors(), 0u);
  // The time-out never fires afterwards, and the chain ran once.
  waitMs(6000);
  EXPECT_EQ(online->count("consent"), 1);
  // A callback registered after the end is called at once.
  int late = 0;
  platform::Object owner;
  detector->addListener(platform::Callback<>::fn(&owner, [&] { ++late; }));
  EXPECT_EQ(late, 1);
}

TEST_F(StartupTest, TheNetworkWaitTellsItsListenersLastFirstAndOnce) {
  probeUnanswered();
  auto detector = app::ui::NetworkDetector::getInstance();
  stage().addChild(detector);
  std::vector<int> order;
  platform::Object owner;
  for (int i = 1; i <= 3; ++i) detector->addListener(platform::Callback<>::fn(&owner, [&order, i] { order.push_back(i); }));
  waitMs(5100);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  waitMs(6000);
  EXPECT_EQ(order.size(), 3u);
  EXPECT_NEAR(detector->scaleX(), 1, 1e-9);
  EXPECT_EQ(detector->x(), 960);
}

// With no probe address configured nothing can answer: the wait ends as soon as it is on the
// stage, offline, and the chain goes on in that frame.
TEST_F(StartupTest, WithNoProbeAddressTheWaitEndsAtOnceOffline) {
  platform::Settings::instance().set("networkProbeUrls", platform::Value::array({""}));
  const double t0 = now();
  auto* r = startApp();
  auto detector = app::ui::NetworkDetector::getInstance();
  EXPECT_TRUE(detector->ended());
  EXPECT_FALSE(detector->visible());
  EXPECT_NE(r->phase(), Phase::NetworkWait);
  EXPECT_LT(now() - t0, 100);
  EXPECT_TRUE(traced("no probe address; going on offline"));
}

// A window reports its real size after the root is on the stage; the wait must not stay placed
// for the size it was added at.
TEST_F(StartupTest, TheNetworkWaitStaysCentredOnTheStageWhileItShows) {
  probeUnanswered();
  auto* r = startApp();
  auto detector = app::ui::NetworkDetector::getInstance();
  ASSERT_EQ(detector->parent(), r);
  EXPECT_EQ(detector->x(), 960);
  script("resize 1728 972\n");
  EXPECT_NEAR(detector->scaleX(), 0.9, 1e-9);
  EXPECT_NEAR(detector->scaleY(), 0.9, 1e-9);
  EXPECT_EQ(detector->x(), 864);
  EXPECT_EQ(detector->y(), 486);
  // Its art is centred on its origin, and its backdrop still covers the whole stage.
  const auto b = detector->getBounds(&stage());
  EXPECT_LE(b.x, 0);
  EXPECT_LE(b.y, 0);
  EXPECT_GE(b.y + b.height, 972);
  EXPECT_GE(b.x + b.width, 1728);
  waitMs(5100);
  ASSERT_TRUE(detector->ended());
  script("resize 1920 1080\n");
  EXPECT_EQ(detector->x(), 864);  // hidden for good: it no longer follows
}

TEST_F(StartupTest, ThePlayButtonFadesIntoTheWorldOnce) {
  toPlayButton();
  auto* r = root();
  auto titleView = r->container->childAt(0);
  auto* t = title();
  EXPECT_EQ(world->getState(), Constant::STATE_UNSET);

  // Pressing the play area during the intro does nothing: it is armed only now.
  pressPlay();
  EXPECT_EQ(soundCount("play", "FX_PLAY_BTN"), 1);
  EXPECT_EQ(r->phase(), Phase::Fade);
  EXPECT_EQ(t->getState(), Constant::STATE_STOPPED);
  EXPECT_EQ(r->curActivity, world);
  EXPECT_EQ(world->getState(), Constant::STATE_UNSET);  // not started before the fade ends
  ASSERT_EQ(r->container->numChildren(), 3);             // world, title, cover
  EXPECT_EQ(r->container->childAt(0), world);
  EXPECT_EQ(r->container->childAt(1), titleView);
  EXPECT_EQ(online->count("asGame"), 1);  // the title's own call
  script("tap @btnPlay 1\n");             // the second press goes nowhere
  EXPECT_EQ(soundCount("play", "FX_PLAY_BTN"), 1);

  waitMs(500);
  EXPECT_FALSE(world->visible());
  EXPECT_TRUE(titleView->visible());
  auto cover = r->container->childAt(2);
  EXPECT_GT(cover->alpha(), 0.3);
  // A deactivate during the fade reaches the world, which is not started yet: no change.
  script("deactivate\n");
  EXPECT_EQ(world->getState(), Constant::STATE_UNSET);
  script("activate\n");
  waitMs(600);
  EXPECT_TRUE(world->visible());
  EXPECT_FALSE(titleView->visible());
  EXPECT_EQ(world->starts, 0);
  waitMs(1000);
  EXPECT_EQ(r->phase(), Phase::World);
  EXPECT_EQ(world->starts, 1);
  EXPECT_EQ(world->getState(), Constant::STATE_STARTED);
  ASSERT_EQ(r->container->numChildren(), 1);
  EXPECT_EQ(r->container->childAt(0), world);
  EXPECT_EQ(online->count("asGame"), 2);
  EXPECT_EQ(r->game, world);
  // Ticks go to the world from now on.
  const int before = world->ticks;
  frames(3);
  EXPECT_EQ(world->ticks, before + 3);
}

TEST_F(StartupTest, PauseAndResumeFreezeAndRestoreEverything) {
  toPlayButton();
  auto* r = root();
  auto snd = app::sound::SoundCtrller::getInstance();
  script("deactivate\n");
  EXPECT_EQ(title()->getState(), Constant::STATE_PAUSED);
  EXPECT_EQ(snd->bgVolume(), 0);
  EXPECT_EQ(snd->musicChannel().channel()->volume(), 0);
  EXPECT_EQ(r->soundVolume, 0);
  EXPECT_TRUE(app::Ticker::getInstance()->paused());
  script("activate\n");
  EXPECT_EQ(title()->getState(), Constant::STATE_STARTED);
  EXPECT_DOUBLE_EQ(snd->musicChannel().channel()->volume(), 0.6);
  EXPECT_EQ(r->soundVolume, 1);
  EXPECT_EQ(soundCount("play", "SD_BG_GAME"), 1);

  pressPlay();
  waitMs(2100);
  ASSERT_EQ(r->phase(), Phase::World);
  script("deactivate\n");
  EXPECT_EQ(world->getState(), Constant::STATE_PAUSED);
  const int ticks = world->ticks;
  frames(24);
  EXPECT_EQ(world->ticks, ticks);  // no ticks while paused
  script("activate\n");
  EXPECT_EQ(world->getState(), Constant::STATE_STARTED);
  frames(1);
  EXPECT_EQ(world->ticks, ticks + 1);
  EXPECT_LE(world->lastDt, 42);  // only the time since the last frame
  EXPECT_GE(world->lastDt, 41);
}

TEST_F(StartupTest, TheTitleFitsItselfUntilItIsStopped) {
  makeStage(2048, 1536);
  install();
  toPlayButton();
  auto* t = title();
  EXPECT_NEAR(t->scaleX(), 16.0 / 15, 1e-9);
  EXPECT_NEAR(t->y(), 192, 1e-9);
  script("resize 2560 1080\n");
  EXPECT_NEAR(t->scaleX(), 1, 1e-9);
  EXPECT_NEAR(t->x(), 320, 1e-9);
  EXPECT_FALSE(app::ScreenSolution::getInstance()->isPad);
  pressPlay();
  script("resize 1920 1080\n");
  EXPECT_NEAR(t->x(), 320, 1e-9);  // stopped: it no longer follows
  EXPECT_EQ(app::ScreenSolution::getInstance()->xOffset, 0);
}

TEST_F(StartupTest, ClickEffectAndTheWayBackToTheTitle) {
  toPlayButton();
  auto* r = root();
  auto data = app::makePayload();
  data->setPoint("pt", {300, 200});
  app::ExEvent e("CLICK_EFFECT", data, true);
  title()->dispatchEvent(e);
  auto fx = r->childAt(r->numChildren() - 1);
  ASSERT_EQ(fx->qualifiedName(), "TPL_CLICK_EFFECT");
  EXPECT_EQ(fx->x(), 300);
  EXPECT_FALSE(fx->mouseEnabled);
  waitMs(900);
  EXPECT_NE(r->childAt(r->numChildren() - 1), fx);

  pressPlay();
  waitMs(2100);
  ASSERT_EQ(r->phase(), Phase::World);
  app::sound::SoundCtrller::getInstance()->showFx("FX_N_PARTY", 0);
  world->dispatchEvent("Back2Main", true);
  EXPECT_EQ(world->destroyed, 1);
  EXPECT_EQ(world->getState(), Constant::STATE_STOPPED);
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying("FX_N_PARTY"));
  EXPECT_EQ(r->game, nullptr);
  ASSERT_NE(title(), nullptr);
  EXPECT_EQ(r->curActivity.get(), title());
  EXPECT_EQ(online->calls.back(), "showBanner");
  EXPECT_EQ(online->count("asTitle"), 1);
}

// The overlay's collection button opens the panel with show(0); it registers through the
// pointer adapter before the adapter is set up, so it listens to the mouse name.
TEST_F(StartupTest, TheOverlaysCollectionButtonOpensThePanelOnTheTitleAndInTheWorld) {
  struct Button : platform::Sprite {
    void onClick(platform::Event&) { app::rewards::RewardsCollection::getInstance()->show(0); }
  };
  auto button = platform::make<Button>();
  button->name = "btnCollection";
  button->graphics.beginFill(0xff8800, 1);
  button->graphics.drawRect(1780, 30, 110, 110);
  button->graphics.endFill();
  online->overlay->addChild(button);
  app::MouseTouch::addEventListener(*button, platform::MouseEvent::CLICK,
                                    platform::EventListener(button.get(), &Button::onClick));
  toPlayButton();
  auto panel = app::rewards::RewardsCollection::getInstance();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "title" : "world");
    script("tap @btnCollection\n");
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(soundCount("play", "FX_OPEN_COLLECTION"), round + 1);
    waitMs(1200);  // the back button has dropped in
    // The panel covers the overlay: a second click lands on the panel, not on the button.
    script("tap @btnCollection\n");
    EXPECT_EQ(soundCount("play", "FX_OPEN_COLLECTION"), round + 1);
    script("tap @btnBack\n");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(soundCount("play", "FX_CLOSE_COLLECTION"), round + 1);
    if (round == 0) {
      pressPlay();
      waitMs(2100);
      ASSERT_EQ(root()->phase(), Phase::World);
    }
  }
}

TEST_F(StartupTest, AMedalWonInOneLaunchIsThereInTheNext) {
  startToTitle();
  auto panel = app::rewards::RewardsCollection::getInstance();
  panel->show(app::rewards::RewardsCollection::MEDAL_SEA_EXPLORER);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(root()->getChildAt(root()->numChildren() - 1), panel.get());  // above the overlay
  waitMs(2500);
  restart();
  install();
  startToTitle();
  panel = app::rewards::RewardsCollection::getInstance();
  EXPECT_TRUE(panel->hasGot(6));
  EXPECT_EQ(panel->child<platform::MovieClip>("items")->child<platform::MovieClip>("x6")->currentFrame(), 2);
  EXPECT_FALSE(panel->visible());
}
