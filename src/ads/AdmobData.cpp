/*
 * Builds each settings key from a platform prefix and a suffix: the "ios" banner comes from
 * "adIosBanner", other platforms' from "adAndroidBanner". Nothing is cached; each call reads the
 * settings again.
 */
#include "ads/AdmobData.h"

#include "platform/core/Settings.h"

namespace ads {

namespace {
std::string get(const std::string& key) { return platform::Settings::instance().getString(key); }
}  // namespace

AdmobData::Row AdmobData::IDS(const std::string& platform) {
  const std::string p = platform == "ios" ? "adIos" : "adAndroid";
  return Row{get(p + "AppId"), get(p + "Banner"), get(p + "Inter"), get(p + "Video"), get(p + "Splash"), get(p + "Open")};
}

std::string AdmobData::unityGameId(const std::string& platform) {
  return get(platform == "ios" ? "unityIosGameId" : "unityAndroidGameId");
}

}  // namespace ads
