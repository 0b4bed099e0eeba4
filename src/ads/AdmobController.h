#pragma once
// The one ad service. Without the ad extension there are no ads: the splash callback comes at
// once and nothing shows.
#include <memory>

#include "platform/core/Callback.h"

namespace ads {

class AdmobController {
 public:
  static std::shared_ptr<AdmobController> getInstance();
  void init() {}
  void initSplash() {}
  void initAds() {}
  // The callback comes once: when the splash ad has ended, or at once when none can show.
  void showSplash(platform::Callback<> callback) { callback(); }
  void showBanner() {}
};

}  // namespace ads
