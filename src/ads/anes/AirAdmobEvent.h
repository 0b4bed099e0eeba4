/*
 * Carries one report of the ad extension to listeners: the event type says what happened, and the
 * public fields hold the details parsed from the status message.
 */
#pragma once
// What the ad extension reports, as the wrapper turns its status messages into events.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace ads::anes {

class AirAdmobEvent : public platform::Event {
 public:
  static constexpr const char* CLASS_NAME = "com.zuviland.anes.admob.AirAdmobEvent";

  // Listeners register under these strings, so dispatcher and listener must both use the
  // constants.
  static constexpr const char* SDK_READY = "air_admob_sdk_ready";
  static constexpr const char* AD_LOADED = "airadmob_ad_loaded";
  static constexpr const char* AD_FAILED = "airadmob_ad_failed";
  static constexpr const char* AD_DISMISSED = "airadmob_ad_dismissed";
  static constexpr const char* AD_REWARDED = "airadmob_ad_rewarded";
  static constexpr const char* AD_SHOWED = "airadmob_ad_showed";
  static constexpr const char* AD_BANNER_SIZE = "airadmob_ad_banner_size";
  static constexpr const char* AD_SPLASH_COMPLETE = "airadmob_splashcomplete";

  // extraData null means none.
  explicit AirAdmobEvent(std::string type, std::string adType = "", std::string adMessage = "",
                         std::string adMarkId = "", platform::Value extraData = nullptr, bool bubbles = false,
                         bool cancelable = false);

  // Copies the full derived event, so a clone keeps the ad fields and extraData.
  std::unique_ptr<platform::Event> clone() const override { return std::make_unique<AirAdmobEvent>(*this); }
  std::string toString() const;

  // Fields that a report does not supply stay empty; only AD_FAILED is given an adMessage by
  // AirAdmob.
  std::string adType, adMessage, adMarkId;
  // Set by AirAdmob for AD_BANNER_SIZE only.
  platform::Value extraData;
};

}  // namespace ads::anes
