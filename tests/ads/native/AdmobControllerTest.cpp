#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/AdmobController.h"
#include "ads/CSJIOS.h"
#include "ads/LogApp.h"
#include "ads/anes/AirAdmob.h"
#include "ads/anes/AneClasses.h"
#include "ads/standin/NativeStandIns.h"
#include "app/sound/SoundCtrller.h"

using ads::AdmobController;
using ads::standin::NativeStandIns;
using platform::Value;

namespace {

// Counts the callbacks of a request. videos keeps each code with its watched flag in order of
// arrival, so a missing, repeated or swapped completion shows up in one comparison.
struct Counter : platform::Object {
  int pauses = 0, resumes = 0;
  std::vector<std::pair<int, bool>> videos;
  void pause() { ++pauses; }
  void resume() { ++resumes; }
  void video(int code, bool done) { videos.emplace_back(code, done); }
  platform::Callback<> onPause() { return {this, &Counter::pause}; }
  platform::Callback<> onResume() { return {this, &Counter::resume}; }
  platform::Callback<int, bool> onVideo() { return {this, &Counter::video}; }
};

class AdmobControllerTest : public AdsTest {
 protected:
  std::shared_ptr<platform::ScriptedExtension> ext;
  std::shared_ptr<Counter> counter = std::make_shared<Counter>();

  // A device with the stand-in ad network (every ad loads at once) or a bare fake.
  std::shared_ptr<AdmobController> start(const std::string& device, bool standIn = true,
                                         const std::string& language = "en-US") {
    pose(device, language);
    // A tablet gets a 2048 by 1536 stage, other devices 1920 by 1080. The banner test computes its
    // expected height from the 2048.
    services(device.find("tablet") != std::string::npos ? 2048 : 1920, device.find("tablet") != std::string::npos ? 1536 : 1080);
    ext = standIn ? NativeStandIns::makeAdExtension() : std::make_shared<platform::ScriptedExtension>("com.zuviland.anes.admob");
    // The extension has to be in the registry before the controller's init goes looking for it.
    platform::ExtensionRegistry::instance().add(ext->extensionId(), ext);
    auto c = AdmobController::getInstance();
    c->init();
    c->initSplash();
    c->initAds();
    frames(2);
    // Drops the calls made by the set-up, so that shows() and calls() begin with what the test
    // itself requests.
    ext->clearCalls();
    return c;
  }
  // The full-screen ads shown, in order ("Interstitial", "Unity", "Video2", "OpenAd").
  std::vector<std::string> shows() const {
    std::vector<std::string> out;
    for (auto& c : ext->calls()) {
      // An interstitial reads as AdMob here. Unity reads the same for interstitials and rewarded
      // videos; only the placement in the call's arguments tells them apart.
      if (c.name == "showInterstitial") out.push_back("AdMob");
      else if (c.name == "showUnityAds") out.push_back("Unity");
      else if (c.name == "showVideo2") out.push_back("Video2");
      else if (c.name == "showOpenAd") out.push_back("OpenAd");
    }
    return out;
  }
  static bool muted() { return app::sound::SoundCtrller::getInstance()->isAdMute; }
  void dismiss(const std::string& type, const std::string& mark = "") {
    // The type decides which request ends: an Interstitial line completes an interstitial, a
    // Banner line leaves it waiting. The mark comes back as the ID in the trace.
    ext->sendStatus("LOGGING", "AD|Dismissed|" + type + "|" + mark);
    frames(1);
  }
};

TEST_F(AdmobControllerTest, EightInterstitialsGoThreeAdMobThenUnityTwice) {
  auto c = start("ios-phone");
  // Requests 1 to 3 go to AdMob; the fourth goes to Unity and sets the count back to 0. Eight
  // requests are therefore two full rounds.
  for (int i = 0; i < 8; ++i) {
    c->showInter({}, counter->onResume());
    EXPECT_TRUE(c->adUp());
    waitMs(NativeStandIns::AD_MS + 100);
    EXPECT_FALSE(c->adUp());
  }
  EXPECT_EQ(shows(), (std::vector<std::string>{"AdMob", "AdMob", "AdMob", "Unity", "AdMob", "AdMob", "AdMob", "Unity"}));
  EXPECT_EQ(counter->resumes, 8);
  EXPECT_EQ(c->interCount(), 0);
  // iOS asks for the iOS placement.
  for (auto& call : ext->calls())
    if (call.name == "showUnityAds") {
      EXPECT_EQ(Value(call.args), Value::array({"Interstitial_iOS"}));
    }
}

TEST_F(AdmobControllerTest, UnityNotReadyLeavesTheCountForTheNextRequest) {
  auto c = start("android-phone", false);
  ext->answer("isInterstitialReady", true);
  ext->answer("isUnityAdsReady", false);
  for (int i = 0; i < 4; ++i) {
    c->showInter();
    dismiss("Interstitial");
  }
  EXPECT_EQ(shows(), (std::vector<std::string>{"AdMob", "AdMob", "AdMob", "AdMob"}));
  // The fourth request was Unity's turn but fell back to AdMob, so the count went on to 4 instead
  // of 0 and the fifth request tries Unity again.
  EXPECT_EQ(c->interCount(), 4);
  ext->answer("isUnityAdsReady", true);
  c->showInter();
  dismiss("Unity");
  EXPECT_EQ(shows().back(), "Unity");
  EXPECT_EQ(c->interCount(), 0);
  EXPECT_EQ(Value(ext->calls().back().args), Value::array({"Interstitial_Android"}));
}

TEST_F(AdmobControllerTest, AFullScreenAdMutesUntilItsDismissalAndResumesThen) {
  auto c = start("android-phone", false);
  ext->answer("isInterstitialReady", true);
  c->showInter(counter->onPause(), counter->onResume());
  // The pause callback has run by the time showInter returns, while the resume waits for the
  // dismissal.
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_EQ(counter->resumes, 0);
  EXPECT_TRUE(muted());
  // The background mute reason is another flag: coming back from the background keeps the ad's.
  app::sound::SoundCtrller::getInstance()->autoMute(true);
  app::sound::SoundCtrller::getInstance()->autoMute(false);
  EXPECT_TRUE(app::sound::SoundCtrller::getInstance()->isMuted());
  dismiss("Interstitial", "inter1");
  EXPECT_FALSE(muted());
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_TRUE(traced("[controller::AdmobController] AdDissmissed [TYPE]Interstitial [ID]inter1"));
}

TEST_F(AdmobControllerTest, NothingReadyResumesAtOnceAndLeavesTheAdFlagDown) {
  auto c = start("ios-phone", false);
  // Only the app-open ad is ready, so the interstitial request finds nothing to show but a later
  // return to the app does.
  ext->answer("isOpenAdReady", true);
  // This line alone arms the app-open ad; no splash has to be requested first.
  ext->sendStatus("LOGGING", "AD|SplashComplete");
  frames(1);
  c->showInter(counter->onPause(), counter->onResume());
  // Both callbacks run inside the one call, so a game that paused itself is never left waiting.
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_FALSE(c->adUp());
  EXPECT_FALSE(muted());
  EXPECT_TRUE(shows().empty());
  // So a return from the background may still show the app-open ad.
  script("deactivate\nactivate\nwait 600");
  EXPECT_EQ(shows(), std::vector<std::string>{"OpenAd"});
}

TEST_F(AdmobControllerTest, AnOtherDismissalOnlyUnmutesAndLowersTheFlag) {
  auto c = start("ios-phone", false);
  ext->answer("isInterstitialReady", true);
  c->showInter({}, counter->onResume());
  // The interstitial is still up as far as its request is concerned, so the resume callback must
  // not run.
  dismiss("Banner");
  EXPECT_FALSE(muted());
  EXPECT_FALSE(c->adUp());
  EXPECT_EQ(counter->resumes, 0);
}

TEST_F(AdmobControllerTest, WithoutAdsEveryRequestCompletesAtOnce) {
  struct Case {
    const char* device;
    bool extension, classes;
    const char* trace;
  };
  // The first two rows use devices without ad support, the third lacks the extension and the
  // fourth lacks the event class. Each must end in the same behaviour, with its own trace.
  const Case cases[] = {
      {"desktop-linux", true, true, "not support"},
      {"ios-simulator", true, true, "not support"},
      {"ios-phone", false, true, "Can't create extension"},
      {"android-phone", true, false, "not support"},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.device);
    // The controller is a shared instance, so each row starts afresh instead of inheriting the
    // state of the last.
    fresh();
    pose(k.device);
    services();
    std::shared_ptr<platform::ScriptedExtension> e;
    if (k.extension) e = fakeAdExtension();
    if (!k.classes) ads::anes::AneClasses::setPresent("com.zuviland.anes.admob.AirAdmobEvent", false);
    auto c = AdmobController::getInstance();
    c->init();
    c->initSplash();
    c->initAds();
    EXPECT_TRUE(traced(k.trace));
    EXPECT_FALSE(c->canShow());
    auto ctr = std::make_shared<Counter>();
    c->showInter(ctr->onPause(), ctr->onResume());
    EXPECT_EQ(ctr->pauses, 1);
    EXPECT_EQ(ctr->resumes, 1);
    int splashes = 0;
    c->showSplash(platform::Callback<>::fn(nullptr, [&] { ++splashes; }));
    EXPECT_EQ(splashes, 1);
    EXPECT_FALSE(c->openAdArmed());
    c->showVideo(7, ctr->onVideo());
    // Without ad support a video counts as watched. On a supported device with nothing ready it
    // reports false instead, as the fallback test shows.
    EXPECT_EQ(ctr->videos, (std::vector<std::pair<int, bool>>{{7, true}}));
    c->showBanner();
    if (e) {
      // Where an extension exists it must not even receive an init call.
      EXPECT_TRUE(e->calls().empty());
    }
    EXPECT_FALSE(muted());
  }
}

TEST_F(AdmobControllerTest, InitCachesEachAdOnceWithItsMarks) {
  struct Case {
    const char* device;
    std::vector<std::string> calls;
    Value unity;
  };
  const Case cases[] = {
      {"ios-phone", {"init", "initSplash", "cacheOpenAd", "cacheVideo2", "cacheInterstitial", "cacheInterstitial", "initUnity"},
       Value::array({"ios-unity-game"})},
      // Android has no splash and no app-open ad.
      {"android-phone", {"init", "cacheVideo2", "cacheInterstitial", "cacheInterstitial", "initUnity"},
       Value::array({"android-unity-game", "Interstitial_Android", "Rewarded_Android"})},
  };
  for (auto& k : cases) {
    SCOPED_TRACE(k.device);
    fresh();
    pose(k.device);
    services();
    // start() is not used here because it clears the set-up calls, which are the very thing under
    // test.
    auto e = fakeAdExtension();
    auto c = AdmobController::getInstance();
    c->init();
    c->initSplash();
    c->initAds();
    EXPECT_EQ(calls(*e), k.calls);
    EXPECT_EQ(Value(e->calls().front().args), Value::array({true}));
    // The last call is initUnity: iOS passes the game id alone, Android adds its two placements.
    EXPECT_EQ(Value(e->calls().back().args), k.unity);
    std::vector<Value> marks;
    // The second argument of a cache call is the ad's mark. The video is cached first, then the
    // two interstitials under separate marks.
    for (auto& call : e->calls())
      if (call.name == "cacheInterstitial" || call.name == "cacheVideo2") marks.push_back(call.args.at(1));
    EXPECT_EQ(Value(marks), Value::array({"video2", "inter1", "inter2"}));
    EXPECT_TRUE(traced("[controller::AdmobController] init"));
  }
}

TEST_F(AdmobControllerTest, SplashWaitsForItsCompletionThenArmsTheAppOpenAd) {
  auto c = start("ios-phone");
  int done = 0;
  c->showSplash(platform::Callback<>::fn(nullptr, [&] { ++done; }));
  EXPECT_EQ(Value(ext->calls().back().args), Value::array({6}));
  // Looks 100 ms before the splash ends and, after the next wait of 200 ms, 100 ms past its end.
  waitMs(NativeStandIns::SPLASH_MS - 100);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(c->openAdArmed());
  waitMs(200);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(c->openAdArmed());

  // Back from the background: 500 ms later the app-open ad shows, muted until dismissed.
  script("deactivate\nactivate");
  EXPECT_TRUE(shows().empty());
  // Just past the 500 ms delay, and counted from the return to the app.
  waitMs(550);
  EXPECT_EQ(shows(), std::vector<std::string>{"OpenAd"});
  EXPECT_TRUE(muted());
  waitMs(NativeStandIns::AD_MS + 100);
  EXPECT_FALSE(muted());
  // An activate without a deactivate before it shows nothing.
  script("activate\nwait 600");
  EXPECT_EQ(shows().size(), 1u);
}

TEST_F(AdmobControllerTest, AndroidWithoutSplashOrOpenIdCallsBackAtOnceAndNeverArms) {
  auto c = start("android-phone");
  int done = 0;
  c->showSplash(platform::Callback<>::fn(nullptr, [&] { ++done; }));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(calls(*ext).empty());
  // A completion line that arrives all the same must neither call back a second time nor arm the
  // app-open ad.
  ext->sendStatus("LOGGING", "AD|SplashComplete");
  frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(c->openAdArmed());
  script("deactivate\nactivate\nwait 600");
  EXPECT_TRUE(shows().empty());
}

TEST_F(AdmobControllerTest, NoAppOpenAdOverAnInterstitialThatIsStillUp) {
  auto c = start("ios-phone");
  c->showSplash({});
  waitMs(NativeStandIns::SPLASH_MS + 100);
  c->showInter();
  // The wait outlasts the 500 ms delay while the interstitial is still up, so the app-open ad is
  // given up and not merely postponed.
  script("deactivate\nactivate\nwait 600");
  EXPECT_EQ(shows(), std::vector<std::string>{"AdMob"});
  waitMs(NativeStandIns::AD_MS);
  EXPECT_FALSE(c->adUp());
  // The same steps with the flag down now show the ad, which proves that the flag was what held it
  // back.
  script("deactivate\nactivate\nwait 600");
  EXPECT_EQ(shows(), (std::vector<std::string>{"AdMob", "OpenAd"}));
  // An interstitial that comes up during the wait keeps the screen.
  waitMs(NativeStandIns::AD_MS + 100);
  // Two frames begin the 500 ms delay without ending it. The interstitial requested next is up
  // when the delay runs out.
  script("deactivate\nactivate\nframes 2");
  c->showInter();
  waitMs(600);
  EXPECT_EQ(shows(), (std::vector<std::string>{"AdMob", "OpenAd", "AdMob"}));
}

TEST_F(AdmobControllerTest, AndroidAsksTheExtensionWhetherItIsInTheBackground) {
  pose("android-phone");
  auto& s = platform::Settings::instance();
  // Set before start() so that the set-up finds an app-open unit; without one Android never arms,
  // as an earlier test shows.
  s.set("adAndroidOpen", "android-open-unit");
  auto c = start("android-phone", false);
  ext->answer("isOpenAdReady", true);
  ext->answer("isInBackground", false);
  ext->sendStatus("LOGGING", "AD|SplashComplete");
  frames(1);
  ASSERT_TRUE(c->openAdArmed());
  script("deactivate\nactivate\nwait 600");
  EXPECT_TRUE(shows().empty());
  // The script's steps are the same as before; only the extension's answer changes, and with it
  // the outcome.
  ext->answer("isInBackground", true);
  script("deactivate\nactivate\nwait 600");
  EXPECT_EQ(shows(), std::vector<std::string>{"OpenAd"});
}

TEST_F(AdmobControllerTest, BannerOnTabletsReservesItsHeightAndGivesItBack) {
  auto phone = start("ios-phone");
  phone->showBanner();
  // A phone gets no banner call at all, so no height is reserved there.
  EXPECT_TRUE(calls(*ext).empty());

  fresh();
  auto c = start("ios-tablet");
  auto ss = app::ScreenSolution::getInstance();
  ASSERT_TRUE(ss->isPad);
  c->showBanner();
  ASSERT_EQ(calls(*ext), std::vector<std::string>{"showAdaptiveBanner"});
  EXPECT_EQ(Value(ext->calls()[0].args), Value::array({"ios-banner-unit", "banner", 1}));
  frames(1);
  // The banner is stretched to the full stage width of 2048, and its height grows by the same
  // factor.
  EXPECT_DOUBLE_EQ(ss->yPlaceHolder, 2048.0 / NativeStandIns::BANNER_W * NativeStandIns::BANNER_H);
  // A banner size with height 0 releases the reserved space.
  ext->sendStatus("LOGGING", "AD|BannerSize|1024|0");
  frames(1);
  EXPECT_EQ(ss->yPlaceHolder, 0);
}

TEST_F(AdmobControllerTest, VideosGoVideoVideoUnityAndReportCompletion) {
  auto c = start("ios-phone");
  // Two requests go to Video2 and the third to Unity, which sets the count back to 0. The loop
  // index serves as the code, so the callbacks can be matched to their requests.
  for (int i = 0; i < 3; ++i) {
    c->showVideo(i, counter->onVideo());
    EXPECT_TRUE(muted());
    waitMs(NativeStandIns::AD_MS + 100);
  }
  EXPECT_EQ(shows(), (std::vector<std::string>{"Video2", "Video2", "Unity"}));
  // The rewarded placement, not the interstitial one that Unity gets from showInter.
  EXPECT_EQ(Value(ext->calls().back().args), Value::array({"Rewarded_iOS"}));
  EXPECT_EQ(counter->videos, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
  EXPECT_EQ(c->videoCount(), 0);
  EXPECT_FALSE(muted());
}

TEST_F(AdmobControllerTest, VideoFallbacksAndUnwatchedVideos) {
  auto c = start("android-phone", false);
  // Closed before its reward: not completed.
  ext->answer("isVideo2Ready", true);
  c->showVideo(1, counter->onVideo());
  dismiss("Video2");
  // An interstitial stands in for a missing video; its dismissal counts as watched.
  ext->answer("isVideo2Ready", false);
  ext->answer("isInterstitialReady", true);
  c->showVideo(2, counter->onVideo());
  dismiss("Interstitial");
  // Nothing ready: completes at once, not watched.
  ext->answer("isInterstitialReady", false);
  c->showVideo(3, counter->onVideo());
  // Watched to the end.
  ext->answer("isVideo2Ready", true);
  c->showVideo(4, counter->onVideo());
  // The reward only marks the video as watched; the callback itself waits for the dismissal on the
  // next lines.
  ext->sendStatus("LOGGING", "AD|Rewarded|video2");
  frames(1);
  dismiss("Video2", "video2");
  EXPECT_EQ(counter->videos, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}, {4, true}}));
  // An interstitial request after a video is an interstitial again.
  c->showInter({}, counter->onResume());
  dismiss("Interstitial");
  EXPECT_EQ(counter->resumes, 1);
  // Still four: although request 2 was served by an interstitial, this dismissal is not taken for
  // the end of a video.
  EXPECT_EQ(counter->videos.size(), 4u);
}

TEST_F(AdmobControllerTest, TheSecondNetworkTakesRequestsWhenItHasAnAd) {
  auto csj = NativeStandIns::makeSecondNetwork();
  // Added before start(), so the component is there when the controller sets up for a Chinese iOS
  // device.
  platform::NativeComponents::instance().add(csj);
  auto c = start("ios-phone", true, "zh-CN");
  ASSERT_TRUE(c->secondNetwork());
  ads::CSJIOS::getInstance()->init(&stage(), true, {});
  // The second network has a splash of its own to get through before a full-screen ad is asked
  // for.
  waitMs(NativeStandIns::SPLASH_MS + 100);
  ASSERT_TRUE(ads::CSJIOS::getInstance()->isFullscreenReady());

  c->showInter(counter->onPause(), counter->onResume());
  EXPECT_EQ(counter->pauses, 0);
  EXPECT_EQ(csj->callCount("showFullscreen"), 1);
  EXPECT_TRUE(muted());
  // The second network served the request, so the controller's own rotation does not move on.
  EXPECT_EQ(c->interCount(), 0);
  waitMs(NativeStandIns::AD_MS + 100);
  EXPECT_FALSE(muted());
  EXPECT_EQ(counter->resumes, 1);
  c->showVideo(5, counter->onVideo());
  waitMs(NativeStandIns::AD_MS + 100);
  EXPECT_EQ(counter->videos, (std::vector<std::pair<int, bool>>{{5, true}}));
  EXPECT_EQ(c->videoCount(), 0);
  EXPECT_TRUE(shows().empty());
}

TEST_F(AdmobControllerTest, ChineseIOSWithoutTheSecondNetworkUsesItsOwnNetworks) {
  auto c = start("ios-phone", true, "zh-TW");
  // True although no component was registered: it follows from the device and language, not from
  // the network being there.
  ASSERT_TRUE(c->secondNetwork());
  int done = 0;
  ads::CSJIOS::getInstance()->init(&stage(), true, platform::Callback<>::fn(nullptr, [&] { ++done; }));
  // With no component to wait for, init completes inside the call.
  EXPECT_EQ(done, 1);
  c->showInter(counter->onPause(), counter->onResume());
  EXPECT_EQ(counter->pauses, 1);
  EXPECT_EQ(shows(), std::vector<std::string>{"AdMob"});
}

TEST_F(AdmobControllerTest, AnalyticsPassThroughAndTrace) {
  start("android-phone", false);
  auto log = ads::LogApp::getInstance();
  log->init();
  log->logEvent("tapped");
  log->logEvent("with", Value{{"n", 1}});
  ASSERT_EQ(calls(*ext), (std::vector<std::string>{"logEvent", "logEvent"}));
  // The keys of the parameter object travel as an array of their own, in the second argument.
  EXPECT_EQ(ext->calls()[1].args.at(1), Value::array({"n"}));
  EXPECT_TRUE(traced("[LOG] tapped"));
  EXPECT_TRUE(traced("[LOG] with"));
}

}  // namespace

namespace {

// Only the two interstitials raise the ad-up flag; a video or the app-open ad only mutes.
TEST_F(AdmobControllerTest, OnlyTheInterstitialsRaiseTheAdUpFlag) {
  auto c = start("ios-phone", false);
  ext->answer("isVideo2Ready", true);
  c->showVideo(1, counter->onVideo());
  EXPECT_TRUE(muted());
  EXPECT_FALSE(c->adUp());
  dismiss("Video2");
  ext->answer("isOpenAdReady", true);
  ext->sendStatus("LOGGING", "AD|SplashComplete");
  frames(1);
  // The wait covers the 500 ms delay before an app-open ad.
  script("deactivate\nactivate\nwait 600");
  ASSERT_EQ(shows().back(), "OpenAd");
  EXPECT_TRUE(muted());
  EXPECT_FALSE(c->adUp());
  dismiss("AppOpen");
  EXPECT_FALSE(muted());
  ext->answer("isInterstitialReady", true);
  c->showInter();
  EXPECT_TRUE(c->adUp());
  dismiss("Interstitial");
  EXPECT_FALSE(c->adUp());
}

// A full-screen ad that ends without its dismissal (it failed after it showed, or the system
// closed it and the network reported it failed) still unmutes, lowers the flag and completes its
// request; a failure to load another kind of ad meanwhile changes nothing.
TEST_F(AdmobControllerTest, AnAdThatFailsAfterShowingEndsLikeADismissal) {
  auto c = start("android-phone", false);
  auto fail = [&](const std::string& type, const std::string& mark) {
    // Here a message stands between the type and the mark, unlike in a Dismissed line.
    ext->sendStatus("LOGGING", "AD|Failed|" + type + "|show failed|" + mark);
    frames(1);
  };
  ext->answer("isInterstitialReady", true);
  c->showInter(counter->onPause(), counter->onResume());
  // The type does not match the interstitial on screen, so mute, flag and request all stay as they
  // are.
  fail("Video2", "video2");
  EXPECT_TRUE(muted());
  EXPECT_TRUE(c->adUp());
  EXPECT_EQ(counter->resumes, 0);
  fail("Interstitial", "inter1");
  EXPECT_FALSE(muted());
  EXPECT_FALSE(c->adUp());
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_TRUE(traced("AdFailed [TYPE]Interstitial [MESSAGE]show failed [ID]inter1"));
  // A failed video completes unwatched.
  ext->answer("isVideo2Ready", true);
  c->showVideo(5, counter->onVideo());
  // The reward arrives before the failure, yet the request still ends as unwatched: a failure
  // overrides it.
  ext->sendStatus("LOGGING", "AD|Rewarded|video2");
  frames(1);
  fail("Video2", "video2");
  EXPECT_FALSE(muted());
  EXPECT_EQ(counter->videos, (std::vector<std::pair<int, bool>>{{5, false}}));
  // With nothing up, a failure is only traced.
  fail("Interstitial", "inter2");
  // The count stays at 1 because the finished request's callback is not kept for a later failure.
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_FALSE(muted());
}

}  // namespace
