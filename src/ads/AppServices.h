#pragma once
// Hands the app frame the services it calls but cannot link: the ad and online services (the
// play engine's registration installs the world activity). main calls this once, after
// registering the classes.
#include "platform/timeline/ClassRegistry.h"

namespace ads {

// The overlay's classes by their qualified names.
void registerAdsClasses(platform::ClassRegistry& registry);
void installAppServices(platform::ClassRegistry& registry);

}  // namespace ads
