#include "ads/AppServices.h"

#include "ads/ATT.h"
#include "ads/AdmobController.h"
#include "ads/CPManager.h"
#include "ads/CSJIOS.h"
#include "ads/CrossPromo.h"
#include "ads/GPStatus.h"
#include "ads/LogApp.h"
#include "ads/VersionChecker.h"
#include "app/GameData.h"
#include "app/Subsystems.h"
#include "engine/GameApp.h"

namespace ads {

namespace {
class Services : public app::OnlineServices {
 public:
  void checkRemoteSwitch() override { GPStatus::getInstance()->check(); }
  void startVersionCheck(const std::string& id) override { VersionChecker::getInstance()->start(id); }
  bool isVersionAvaliable() override { return VersionChecker::getInstance()->isAvaliable(); }
  void startShowHint() override { VersionChecker::getInstance()->startShowHint(); }
  void onConsentReady(platform::Callback<> cb) override { ATT::onReady(std::move(cb)); }
  void initAnalytics() override { LogApp::init(); }
  void initAdmob() override { AdmobController::getInstance()->init(); }
  void initSplash() override { AdmobController::getInstance()->initSplash(); }
  void initAds() override { AdmobController::getInstance()->initAds(); }
  void showSplash(platform::Callback<> cb) override { AdmobController::getInstance()->showSplash(std::move(cb)); }
  void showBanner() override { AdmobController::getInstance()->showBanner(); }
  void initSecondNetwork(platform::Callback<> cb) override { CSJIOS::init(app::GameData::stage, true, std::move(cb)); }
  void startHouseAds() override { CPManager::getInstance()->start(); }
  std::shared_ptr<platform::DisplayObject> crossPromo() override { return CrossPromo::getInstance(); }
  void setAsGame(bool b) override { CrossPromo::getInstance()->setAsGame(b); }
};
}  // namespace

void installAppServices(platform::ClassRegistry& registry) {
  registry.add<CrossPromo>(CrossPromo::CLASS_NAME);
  engine::GameApp::install(registry);
  app::Subsystems::setOnline(std::make_shared<Services>());
}

}  // namespace ads
