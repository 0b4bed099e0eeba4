#pragma once
// The ad unit ids of each platform ("ios" and "android" rows) and the Unity game ids, all
// account settings. An empty splash id turns the splash off, an empty open id the app-open ad.
#include <string>

namespace ads {

class AdmobData {
 public:
  struct Row {
    std::string appId, banner, inter, video, splashId, openId;
  };
  // "ios" or "android"; anything else reads as "android".
  static Row IDS(const std::string& platform);
  static std::string unityGameId(const std::string& platform);
};

}  // namespace ads
