/*
 * Lets the app frame reach the ad services through the app::OnlineServices interface.
 * installAppServices registers the overlay classes and then hands Subsystems one Services object,
 * which has no state of its own: its methods fetch a service's shared instance at the time of the
 * call and pass the request on. The order of calls is therefore the caller's to keep: initAdmob
 * comes before initSplash, initAds and showSplash, because AdmobController::init loads the ids and
 * does the class check they depend on.
 */
#include "ads/AppServices.h"

#include <stdexcept>

#include "ads/ATT.h"
#include "ads/AdmobController.h"
#include "ads/CPManager.h"
#include "ads/CSJIOS.h"
#include "ads/CrossPromo.h"
#include "ads/GPStatus.h"
#include "ads/LogApp.h"
#include "ads/VersionChecker.h"
#include "ads/ui/CPView.h"
#include "ads/ui/HideOnIOS.h"
#include "ads/ui/PrivacyButton.h"
#include "ads/ui/ZuviAds.h"
#include "app/GameData.h"
#include "app/Subsystems.h"
#include "platform/core/Log.h"

namespace ads {

namespace {
class Services : public app::OnlineServices {
 public:
  void checkRemoteSwitch() override { GPStatus::getInstance()->check(); }
  // A store id of the wrong form is a setting's fault here, not a reason to stop the start-up:
  // the check is traced and skipped, and the version stays as "ava_check" left it.
  void startVersionCheck(const std::string& id) override {
    try {
      VersionChecker::getInstance()->start(id);
    } catch (const std::invalid_argument& e) {
      // Only std::invalid_argument is held back here; another kind of exception from start still
      // reaches the caller.
      platform::trace(e.what());
    }
  }
  bool isVersionAvaliable() override { return VersionChecker::getInstance()->isAvaliable(); }
  void startShowHint() override { VersionChecker::getInstance()->startShowHint(); }
  void onConsentReady(platform::Callback<> cb) override { ATT::getInstance()->onReady(std::move(cb)); }
  void initAnalytics() override { LogApp::getInstance()->init(); }
  void initAdmob() override { AdmobController::getInstance()->init(); }
  void initSplash() override { AdmobController::getInstance()->initSplash(); }
  void initAds() override { AdmobController::getInstance()->initAds(); }
  void showSplash(platform::Callback<> cb) override { AdmobController::getInstance()->showSplash(std::move(cb)); }
  void showBanner() override { AdmobController::getInstance()->showBanner(); }
  // No callbacks are passed, so the caller is not told through this call when the ad is over.
  void showInter() override { AdmobController::getInstance()->showInter(); }
  void initSecondNetwork(platform::Callback<> cb) override {
    // The stage is read at the time of this call, so one set later is not what init receives.
    CSJIOS::getInstance()->init(app::GameData::stage, true, std::move(cb));
  }
  void startHouseAds() override { CPManager::getInstance()->start(); }
  std::shared_ptr<platform::DisplayObject> crossPromo() override { return CrossPromo::getInstance(); }
  void setAsGame(bool b) override { CrossPromo::getInstance()->setAsGame(b); }
  void showBack(bool hide) override { CrossPromo::getInstance()->showBack(hide); }
  void showHouseAd() override { ui::ZuviAds::getInstance()->show(); }
};
}  // namespace

void registerAdsClasses(platform::ClassRegistry& registry) {
  registry.add<CrossPromo>(CrossPromo::CLASS_NAME);
  registry.add<ui::CPView>(ui::CPView::CLASS_NAME);
  registry.add<ui::PrivacyButton>(ui::PrivacyButton::CLASS_NAME);
  registry.add<ui::HideOnIOS>(ui::HideOnIOS::CLASS_NAME);
}

void installAppServices(platform::ClassRegistry& registry) {
  registerAdsClasses(registry);
  app::Subsystems::setOnline(std::make_shared<Services>());
}

}  // namespace ads
