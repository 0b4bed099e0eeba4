#pragma once
// The second ad network (iOS with a Chinese system language). Without its component the
// splash callback comes at once.
#include "platform/core/Callback.h"
#include "platform/core/Stage.h"

namespace ads {

class CSJIOS {
 public:
  static void init(platform::Stage* stage, bool showSplash, platform::Callback<> onSplashComplete);
};

}  // namespace ads
