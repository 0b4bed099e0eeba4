#pragma once
// The services of later subsystems that the app frame calls (the world activity, the ad and
// online services, the button overlay). The app frame cannot link them, so the modules that own
// them install themselves here at start-up; until they do, each answers as its component
// would when absent (consent and splash call back at once, the version is available, no ads,
// no overlay, a bare world activity).
#include <functional>
#include <memory>
#include <string>

#include "app/IWorldActivity.h"
#include "platform/core/Callback.h"

namespace app {

class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  // GPStatus
  virtual void checkRemoteSwitch() {}
  // VersionChecker
  virtual void startVersionCheck(const std::string& storeId) { (void)storeId; }
  virtual bool isVersionAvaliable() { return true; }
  virtual void startShowHint() {}
  // ATT: the callback comes once, at once without a consent prompt.
  virtual void onConsentReady(platform::Callback<> cb) { cb(); }
  // LogApp
  virtual void initAnalytics() {}
  // AdmobController
  virtual void initAdmob() {}
  virtual void initSplash() {}
  virtual void initAds() {}
  virtual void showSplash(platform::Callback<> cb) { cb(); }
  virtual void showBanner() {}
  // The interstitial that every return outdoors asks for (no pause or resume callbacks).
  virtual void showInter() {}
  // CSJIOS: the second network's splash; the callback comes once.
  virtual void initSecondNetwork(platform::Callback<> cb) { cb(); }
  // CPManager
  virtual void startHouseAds() {}
  // CrossPromo: the button overlay (null when there is none).
  virtual std::shared_ptr<platform::DisplayObject> crossPromo() { return nullptr; }
  virtual void setAsGame(bool b) { (void)b; }
  // The overlay's back button: true hides it, false shows it.
  virtual void showBack(bool hide) { (void)hide; }
  // ZuviAds: the house-ad poster's show, without callback (the ship's treasure map).
  virtual void showHouseAd() {}
};

class Subsystems {
 public:
  static OnlineServices& online();
  static void setOnline(std::shared_ptr<OnlineServices> services);

  // The single world activity (GameApp) and its clean-up hook.
  using WorldFactory = std::function<std::shared_ptr<IWorldActivity>()>;
  static void setWorld(WorldFactory getInstance, std::function<void()> destroy = {});
  static std::shared_ptr<IWorldActivity> world();
  static void destroyWorld();

  // Forgets what was installed (tests).
  static void reset();
};

}  // namespace app
