#pragma once
// Options of the native-ad calls (which the game does not make), written as one JSON object.
#include "platform/core/Value.h"

namespace ads::anes {

class AirAdmobNativeAdOption {
 public:
  static constexpr const char* CLASS_NAME = "com.zuviland.anes.admob.AirAdmobNativeAdOption";

  // Image orientation.
  static constexpr int ORIENTATION_ANY = 0;
  static constexpr int ORIENTATION_PORTRAIT = 1;
  static constexpr int ORIENTATION_LANDSCAPE = 2;
  // Media ratio.
  static constexpr int RATIO_ANY = 0;
  static constexpr int RATIO_LANDSCAPE = 1;
  static constexpr int RATIO_PORTRAIT = 2;
  static constexpr int RATIO_SQUARE = 3;

  unsigned background = 0xFFFFFF;
  unsigned buttonBackground = 0x339999;
  unsigned buttonTextColor = 0xFFFFFF;
  int orientation = ORIENTATION_ANY;
  int ratio = RATIO_ANY;
  int count = 1;

  platform::Value toJSON() const;
};

}  // namespace ads::anes
