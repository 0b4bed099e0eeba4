#pragma once
// Hands the app frame the services it calls but cannot link: the world activity and the ad
// and online services. main calls this once, after registering the classes.
#include "platform/timeline/ClassRegistry.h"

namespace ads {

void installAppServices(platform::ClassRegistry& registry);

}  // namespace ads
