#pragma once
// The one ad service: the splash at the end of start-up, the banner on tablets' title screens,
// an interstitial each time the player goes back outdoors (AdMob three times, then Unity, and
// first the second network when it has an ad), an app-open ad on return from the background,
// and a rewarded video that nothing asks for. Full-screen ads mute the game (adMute) until
// they are dismissed. Without the ad extension, or off iOS and Android, there are no ads:
// every request completes at once.
#include <memory>
#include <optional>
#include <string>

#include "ads/AdmobData.h"
#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/ValueFwd.h"

namespace ads {

namespace anes {
class AirAdmob;
}

class AdmobController : public platform::Object {
 public:
  static std::shared_ptr<AdmobController> getInstance();
  ~AdmobController() override;
  std::string qualifiedName() const override { return "controller::AdmobController"; }

  void init();
  void initSplash();
  void initAds();
  // The callback comes once: when the splash ad has ended, or at once when none can show.
  void showSplash(platform::Callback<> callback);
  void showBanner();
  void hideBanner() {}
  // An interstitial; onPause before it shows, onResume when it is over (at once when none).
  void showInter(platform::Callback<> onPause = {}, platform::Callback<> onResume = {});
  // A rewarded video; the callback gets (code, completed).
  void showVideo(int code, platform::Callback<int, bool> callback);
  void logEvent(const std::string& name);
  void logEventWithParams(const std::string& name, const platform::Value& properties);

  // Ads can show: the wrapper classes are there and the system is iOS or Android.
  bool canShow() const;
  // What the controller holds (tests and diagnostics).
  const std::string& platformRow() const { return rowName_; }
  bool secondNetwork() const { return secondNetwork_; }
  int interCount() const { return interCount_; }
  int videoCount() const { return videoCount_; }
  bool adUp() const { return adUp_; }
  bool inBackground() const { return inBackground_; }
  bool openAdArmed() const { return armed_; }
  static std::string unityPlacement(const std::string& kind);

 private:
  std::shared_ptr<anes::AirAdmob> wrapper(bool analytics = false);
  // A full-screen ad goes up: the game is muted until it ends, and an interstitial also raises
  // the ad-up flag. `type` is the type its end is reported with ("" for the app-open ad).
  void fullScreen(const std::string& type, bool interstitial);
  // Whatever ends it (a dismissal, or a failure of the ad that is up): unmute, lower the flag,
  // and complete the request it served.
  void adEnded(const std::string& type, bool watched);
  bool isShownAd(const std::string& type) const;
  void completeInter();
  void completeVideo();
  void onAdEvent(platform::Event& e);
  void armOpenAd();
  void onActivation(platform::Event& e);
  void showOpenAdLater();

  std::string rowName_ = "android";
  AdmobData::Row ids_;
  bool classesFound_ = false;
  bool initialised_ = false;
  bool secondNetwork_ = false;
  int interCount_ = 0;
  int videoCount_ = 0;
  bool adUp_ = false;
  std::optional<std::string> shownType_;  // the full-screen ad that is up, if any
  bool inBackground_ = false;
  bool armed_ = false;
  platform::Callback<> pendingResume_;
  platform::Callback<> splash_;
  bool videoPending_ = false;
  int videoCode_ = 0;
  platform::Callback<int, bool> video_;
  bool videoRequested_ = false;
  bool videoCompleted_ = false;
  bool wrapperFailed_ = false;
  platform::Timeouts::Id openTimer_ = 0;
};

}  // namespace ads
