/*
 * Builds the ad event by passing the type and flags to the base class and moving the report into
 * its own fields; the text form leaves extraData out.
 */
#include "ads/anes/AirAdmobEvent.h"

namespace ads::anes {

AirAdmobEvent::AirAdmobEvent(std::string type, std::string adType, std::string adMessage, std::string adMarkId,
                             platform::Value extraData, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable),
      adType(std::move(adType)),
      adMessage(std::move(adMessage)),
      adMarkId(std::move(adMarkId)),
      extraData(std::move(extraData)) {}

std::string AirAdmobEvent::toString() const {
  // Quotes inside the field values are not escaped.
  return "[AirAdmobEvent type=\"" + type() + "\" adType=\"" + adType + "\" adMessage=\"" + adMessage +
         "\" adMarkId=\"" + adMarkId + "\"]";
}

}  // namespace ads::anes
