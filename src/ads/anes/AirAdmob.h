#pragma once
// The game's side of the maker's native ad extension: each ad operation is one bridge call by
// its wire name, and the extension's "LOGGING" status messages come back as AirAdmobEvents.
// Off iOS and Android (a desktop, an iOS simulator) no call is made: readiness answers false
// and isInBackground true. Analytics only need the extension's context.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/native/ExtensionContext.h"

namespace ads::anes {

class AirAdmob : public platform::EventDispatcher {
 public:
  static constexpr const char* CLASS_NAME = "com.zuviland.anes.admob.AirAdmob";
  static constexpr const char* EXTENSION_ID = "com.zuviland.anes.admob";
  static constexpr int AD_POSITION_TOP = 1;
  static constexpr int AD_POSITION_BOTTOM = 2;

  // The one wrapper; the first call opens the extension context and throws
  // std::runtime_error("Can't create extension") when the bridge gives none.
  static std::shared_ptr<AirAdmob> getInstance();
  // Whether a wrapper exists already (no context is opened).
  static bool exists();
  // iOS on a device, or Android.
  static bool isSupported();

  explicit AirAdmob(std::shared_ptr<platform::ExtensionContext> context);
  ~AirAdmob() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  void init(bool forChildren);
  void cacheOpenAd(const std::string& unit);
  bool isOpenAdReady();
  void showOpenAd();
  void initSplash(const std::string& unit);
  void showSplash(double n);
  // mediations: null means none.
  void cacheInterstitial(const std::string& unit, const std::string& mark = "",
                         const platform::Value& mediations = nullptr);
  bool isInterstitialReady(const std::string& mark = "");
  void showInterstital(const std::string& mark = "");
  void cacheVideo2(const std::string& unit, const std::string& mark = "", const platform::Value& mediations = nullptr);
  bool isVideo2Ready(const std::string& mark = "");
  void showVideo2(const std::string& mark = "");
  // Android sends all three arguments, iOS the game id alone.
  void initUnity(const std::string& gameId, const std::optional<std::string>& interPlacement = std::nullopt,
                 const std::optional<std::string>& rewardedPlacement = std::nullopt);
  bool isUnityAdsReady(const std::string& placement);
  void showUnityAds(const std::string& placement);
  void showAdaptiveBanner(const std::string& unit, int position, const std::string& mark = "");
  bool isInBackground();
  void logEvent(const std::string& name);
  void logEventWithParams(const std::string& name, const platform::Value& properties);

  // The wire type of an analytics value: 0 text, 1 a whole number in the signed 32-bit range,
  // 2 anything else.
  static int wireType(const platform::Value& v);

 private:
  void onStatus(platform::Event& e);
  void handleAd(const std::vector<std::string>& f, const std::string& level);
  platform::Value call(const std::string& name, std::vector<platform::Value> args = {});
  bool ask(const std::string& name, std::vector<platform::Value> args = {});

  std::shared_ptr<platform::ExtensionContext> context_;
};

}  // namespace ads::anes
