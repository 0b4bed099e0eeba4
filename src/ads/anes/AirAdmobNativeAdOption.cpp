/*
 * Writes the options as one flat JSON object; colours go out as plain numbers, 0x339999 as
 * 3381657.
 */
#include "ads/anes/AirAdmobNativeAdOption.h"

namespace ads::anes {

platform::Value AirAdmobNativeAdOption::toJSON() const {
  return platform::Value{{"background", background}, {"buttonBackground", buttonBackground},
                         {"buttonTextColor", buttonTextColor}, {"orientation", orientation},
                         {"ratio", ratio}, {"count", count}};
}

}  // namespace ads::anes
