#pragma once
// The tracking-consent step. Without the consent component it calls back at once.
#include "platform/core/Callback.h"

namespace ads {

class ATT {
 public:
  static void onReady(platform::Callback<> callback);
};

}  // namespace ads
