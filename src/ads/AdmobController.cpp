/*
 * Turns ad requests into calls on one AirAdmob wrapper, and the wrapper's events back into the
 * callbacks of those requests. init picks the id row and looks for the extension classes; until it
 * has run, canShow is false and no ad is shown. A request stores its callback, fullScreen notes
 * the type going up, and the dismissal or failure that reaches onAdEvent leads to adEnded, which
 * clears that state and completes the request. The app-open ad runs apart, driven by the stage's
 * activation events once the splash has completed.
 */
#include "ads/AdmobController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "ads/CSJIOS.h"
#include "ads/anes/AirAdmob.h"
#include "ads/anes/AirAdmobEvent.h"
#include "ads/anes/AirAdmobNativeAdOption.h"
#include "ads/anes/AneClasses.h"
#include "ads/standin/NativeStandIns.h"
#include "app/Clips.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"
#include "platform/services/SystemFacts.h"

namespace ads {

using anes::AirAdmob;
using anes::AirAdmobEvent;

namespace {
const char* const kSubscribed[] = {AirAdmobEvent::SDK_READY,      AirAdmobEvent::AD_DISMISSED,
                                   AirAdmobEvent::AD_FAILED,      AirAdmobEvent::AD_LOADED,
                                   AirAdmobEvent::AD_REWARDED,    AirAdmobEvent::AD_BANNER_SIZE,
                                   AirAdmobEvent::AD_SPLASH_COMPLETE};

// Accepts a JSON number or text: 50, "50" and "50px" all give 50, as strtod stops at the first
// character it cannot use. A missing key or text such as "px" gives 0.
double number(const platform::Value& data, const char* key) {
  if (!data.is_object() || !data.contains(key)) return 0;
  const auto& v = data[key];
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return 0;
  const std::string s = v.get<std::string>();
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  return end && end != s.c_str() ? d : 0;
}

auto& sound() { return *app::sound::SoundCtrller::getInstance(); }
}  // namespace

std::shared_ptr<AdmobController> AdmobController::getInstance() {
  return platform::Single<AdmobController>::get();
}

AdmobController::~AdmobController() { platform::clearTimeout(openTimer_); }

// "Rewarded" becomes "Rewarded_Android" or "Rewarded_iOS". On Android the result has to match the
// placement names that initAds passes to initUnity.
std::string AdmobController::unityPlacement(const std::string& kind) {
  return kind + "_" + (app::GameData::isAndroid() ? "Android" : "iOS");
}

// False until init has looked for the classes, and false for good once getInstance has thrown.
bool AdmobController::canShow() const { return classesFound_ && !wrapperFailed_ && AirAdmob::isSupported(); }

// The wrapper is made only where ads can show, apart from the analytics pass-through. A bridge
// that gives no context counts as a missing extension: no ads, and no crash.
std::shared_ptr<AirAdmob> AdmobController::wrapper(bool analytics) {
  if (!classesFound_ || wrapperFailed_) return nullptr;
  // Analytics may go through where ads are unsupported, but it still needs the classes and a
  // wrapper that has not failed.
  if (!analytics && !AirAdmob::isSupported()) return nullptr;
  standin::NativeStandIns::installIfWanted();
  try {
    return AirAdmob::getInstance();
  } catch (const std::exception& e) {
    wrapperFailed_ = true;
    app::log(this, e.what(), "- no ads");
    return nullptr;
  }
}

void AdmobController::init() {
  rowName_ = app::GameData::isIOS() ? "ios" : "android";
  ids_ = AdmobData::IDS(rowName_);
  standin::NativeStandIns::installIfWanted();
  classesFound_ = anes::AneClasses::has(AirAdmob::CLASS_NAME) && anes::AneClasses::has(AirAdmobEvent::CLASS_NAME) &&
                  anes::AneClasses::has(anes::AirAdmobNativeAdOption::CLASS_NAME);
  std::string language = platform::SystemFacts::language();
  // Lower case first, so that "ZH-CN" and "zh-Hans" both pass the "zh" search below.
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  secondNetwork_ = app::GameData::isIOS() && language.find("zh") != std::string::npos;
  if (classesFound_ && AirAdmob::isSupported()) {
    if (auto w = wrapper()) {
      app::log(this, "init");
      // Subscribes on the first successful init only, and before w->init, so that an event sent
      // during that call is heard.
      if (!initialised_)
        for (const char* t : kSubscribed) w->addEventListener(t, platform::EventListener(this, &AdmobController::onAdEvent));
      initialised_ = true;
      w->init(true);
      return;
    }
  }
  app::log(this, "not support");
}

void AdmobController::initSplash() {
  if (ids_.splashId.empty() || !canShow()) return;
  if (auto w = wrapper()) w->initSplash(ids_.splashId);
}

void AdmobController::initAds() {
  auto w = canShow() ? wrapper() : nullptr;
  if (!w) return;
  if (!ids_.openId.empty()) w->cacheOpenAd(ids_.openId);
  w->cacheVideo2(ids_.video, "video2");
  w->cacheInterstitial(ids_.inter, "inter1");
  w->cacheInterstitial(ids_.inter, "inter2");
  if (rowName_ == "ios") w->initUnity(AdmobData::unityGameId("ios"));
  else w->initUnity(AdmobData::unityGameId("android"), "Interstitial_Android", "Rewarded_Android");
}

void AdmobController::showSplash(platform::Callback<> callback) {
  splash_ = std::move(callback);
  auto w = canShow() && !ids_.splashId.empty() ? wrapper() : nullptr;
  if (!w) {
    // Moved out and cleared before it runs, so that a callback which calls showSplash again does
    // not have its new callback wiped.
    auto cb = std::move(splash_);
    splash_ = {};
    if (cb) cb();
    return;
  }
  w->showSplash(6);
}

void AdmobController::showBanner() {
  if (!canShow() || !app::ScreenSolution::getInstance()->isPad) return;
  if (auto w = wrapper()) w->showAdaptiveBanner(ids_.banner, AirAdmob::AD_POSITION_TOP, "banner");
}

void AdmobController::fullScreen(const std::string& type, bool interstitial) {
  if (interstitial) adUp_ = true;
  shownType_ = type;
  sound().adMute(true);
}

// The app-open ad's end may carry any type but those of the other full-screen ads.
bool AdmobController::isShownAd(const std::string& type) const {
  if (!shownType_) return false;
  // With "Video2" up, a failure typed "Video" ends it, while one typed "Interstitial" is taken for
  // another ad's. The app-open ad is stored as "", so it is matched by exclusion: "Banner" or
  // "Unity" is turned away, an unlisted type is accepted.
  if (!shownType_->empty()) return type == *shownType_ || (*shownType_ == "Video2" && type == "Video");
  return type != "Interstitial" && type != "Unity" && type != "Video" && type != "Video2" && type != "Banner";
}

void AdmobController::adEnded(const std::string& type, bool watched) {
  // This state is reset before the completion calls below, because their callbacks may ask for
  // another ad, whose mute and flag must stay.
  shownType_.reset();
  sound().adMute(false);
  adUp_ = false;
  if (type == "Interstitial" || type == "Unity") {
    // An interstitial or Unity ad can also serve a video request, so the type alone does not tell
    // whose callback is due. If showVideo fell back to an interstitial, its dismissal gives (code,
    // true) and its failure (code, false).
    if (videoRequested_) {
      videoCompleted_ = watched;
      completeVideo();
    } else {
      completeInter();
    }
  } else if (type == "Video" || type == "Video2") {
    // A dismissal leaves videoCompleted_ as AD_REWARDED set it, so a video closed without a reward
    // reports false.
    if (!watched) videoCompleted_ = false;
    completeVideo();
  }
}

void AdmobController::showInter(platform::Callback<> onPause, platform::Callback<> onResume) {
  platform::trace("Admob showinter");
  if (secondNetwork_ && CSJIOS::getInstance()->isFullscreenReady()) {
    CSJIOS::getInstance()->showFullScreen(std::move(onResume));
    return;
  }
  videoRequested_ = false;
  if (onPause) onPause();
  pendingResume_ = std::move(onResume);
  auto w = canShow() ? wrapper() : nullptr;
  if (!w) {
    completeInter();
    return;
  }
  ++interCount_;
  const std::string unity = unityPlacement("Interstitial");
  // The counter rises with each request that gets this far, shown or not: the fourth makes it 4
  // and tries Unity. If Unity is not ready the count stays, so the next request, at 5, tries
  // again.
  if (interCount_ > 3 && w->isUnityAdsReady(unity)) {
    interCount_ = 0;
    fullScreen("Unity", true);
    w->showUnityAds(unity);
    return;
  }
  if (w->isInterstitialReady("")) {
    fullScreen("Interstitial", true);
    w->showInterstital("");
  } else {
    completeInter();
  }
}

void AdmobController::showVideo(int code, platform::Callback<int, bool> callback) {
  if (secondNetwork_ && CSJIOS::getInstance()->isVideoReady()) {
    CSJIOS::getInstance()->showVideo(code, std::move(callback));
    return;
  }
  videoRequested_ = true;
  videoCompleted_ = false;
  videoPending_ = true;
  videoCode_ = code;
  video_ = std::move(callback);
  auto w = canShow() ? wrapper() : nullptr;
  if (!w) {
    // Without a wrapper the caller gets (code, true); with one but no ad ready, the last branch
    // below gives (code, false).
    videoCompleted_ = true;
    completeVideo();
    return;
  }
  ++videoCount_;
  const std::string unity = unityPlacement("Rewarded");
  if (videoCount_ > 2 && w->isUnityAdsReady(unity)) {
    fullScreen("Unity", false);
    videoCount_ = 0;
    w->showUnityAds(unity);
  } else if (w->isVideo2Ready("")) {
    fullScreen("Video2", false);
    w->showVideo2("");
  } else if (w->isInterstitialReady("")) {
    // Its dismissal counts as a watched video.
    fullScreen("Interstitial", false);
    w->showInterstital("");
  } else {
    completeVideo();
  }
}

void AdmobController::completeInter() {
  auto cb = std::move(pendingResume_);
  pendingResume_ = {};
  if (cb) cb();
}

void AdmobController::completeVideo() {
  videoRequested_ = false;
  // videoPending_ limits the callback to one run per request, so a second end event finds nothing
  // to complete. The fields are cleared before the call, which lets the callback start another
  // video.
  if (!videoPending_) return;
  videoPending_ = false;
  auto cb = std::move(video_);
  video_ = {};
  if (cb) cb(videoCode_, videoCompleted_);
}

void AdmobController::logEvent(const std::string& name) {
  if (auto w = wrapper(true)) w->logEvent(name);
}

void AdmobController::logEventWithParams(const std::string& name, const platform::Value& properties) {
  if (auto w = wrapper(true)) w->logEventWithParams(name, properties);
}

void AdmobController::onAdEvent(platform::Event& e) {
  auto* ev = dynamic_cast<AirAdmobEvent*>(&e);
  if (!ev) return;
  const std::string& t = ev->type();
  if (t == AirAdmobEvent::AD_SPLASH_COMPLETE) {
    auto cb = std::move(splash_);
    splash_ = {};
    if (cb) cb();
    armOpenAd();
  } else if (t == AirAdmobEvent::SDK_READY) {
    app::log(this, "SDK ready");
  } else if (t == AirAdmobEvent::AD_DISMISSED) {
    app::log(this, "AdDissmissed [TYPE]" + ev->adType + " [ID]" + ev->adMarkId);
    adEnded(ev->adType, true);
  } else if (t == AirAdmobEvent::AD_REWARDED) {
    videoCompleted_ = true;
    app::log(this, "Ad Rewarded [TYPE]" + ev->adType + " [ID]" + ev->adMarkId);
  } else if (t == AirAdmobEvent::AD_FAILED) {
    app::log(this, "AdFailed [TYPE]" + ev->adType + " [MESSAGE]" + ev->adMessage + " [ID]" + ev->adMarkId);
    // The ad that is up failed, or the system closed it: it will send no dismissal, so it ends
    // here. A failure to load another ad changes nothing.
    if (isShownAd(ev->adType)) adEnded(ev->adType, false);
  } else if (t == AirAdmobEvent::AD_LOADED) {
    app::log(this, "Ad Loaded [TYPE]" + ev->adType + " [ID]" + ev->adMarkId);
  } else if (t == AirAdmobEvent::AD_BANNER_SIZE) {
    const double w = number(ev->extraData, "width"), h = number(ev->extraData, "height");
    auto ss = app::ScreenSolution::getInstance();
    // A height of 0, which number also gives for missing or unreadable data, is treated as the
    // banner being gone.
    if (h > 0) ss->onBannerReceived(w, h);
    else ss->onBannerRemoved();
  }
}

void AdmobController::armOpenAd() {
  if (armed_ || ids_.openId.empty()) return;
  auto* stage = app::GameData::stage;
  if (!stage) {
    app::log(this, "no stage; app-open ad not armed");
    return;
  }
  // Set only once a stage is there, so after the early return above a later splash completion can
  // try again.
  armed_ = true;
  stage->addEventListener(platform::Event::DEACTIVATE, platform::EventListener(this, &AdmobController::onActivation));
  stage->addEventListener(platform::Event::ACTIVATE, platform::EventListener(this, &AdmobController::onActivation));
}

void AdmobController::onActivation(platform::Event& e) {
  if (e.type() == platform::Event::DEACTIVATE) {
    if (app::GameData::isAndroid()) {
      // On Android a deactivation alone does not count as going to the background: the wrapper is
      // asked, and without one the answer is taken as yes.
      auto w = wrapper();
      inBackground_ = w ? w->isInBackground() : true;
    } else {
      inBackground_ = true;
    }
    return;
  }
  if (!inBackground_) return;
  inBackground_ = false;
  if (adUp_) return;
  // Restarts the wait, so that several quick returns lead to one showOpenAdLater, 500 ms after the
  // last of them.
  platform::clearTimeout(openTimer_);
  openTimer_ = platform::setTimeout(500, app::guarded(this, [this] { showOpenAdLater(); }));
}

// Asked again after the wait: an interstitial that came up meanwhile keeps the screen.
void AdmobController::showOpenAdLater() {
  openTimer_ = 0;
  if (adUp_) return;
  auto w = wrapper();
  if (!w || !w->isOpenAdReady()) return;
  fullScreen("", false);
  w->showOpenAd();
}

}  // namespace ads
