/*
 * Each accessor reads its setting again on every call and keeps no copy, so a changed setting
 * takes effect the next time it is asked for.
 */
#include "ads/CSJConfigData.h"

#include "platform/core/Settings.h"

namespace ads {

std::string CSJConfigData::APP_ID() { return platform::Settings::instance().getString("csjAppId"); }
std::string CSJConfigData::SPLASH_ID() { return platform::Settings::instance().getString("csjSplashId"); }
std::string CSJConfigData::VIDEO_ID() { return platform::Settings::instance().getString("csjVideoId"); }
std::string CSJConfigData::FULLSCREEN_ID() { return platform::Settings::instance().getString("csjFullscreenId"); }

}  // namespace ads
