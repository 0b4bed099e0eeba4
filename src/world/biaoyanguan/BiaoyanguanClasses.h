#pragma once
// The show hall's classes: the pool and its fixtures, the seal and the dolphin, the props, the
// seats and the popcorn stand.
#include "platform/timeline/ClassRegistry.h"

namespace world::biaoyanguan {

void registerBiaoyanguanClasses(platform::ClassRegistry& r);

}  // namespace world::biaoyanguan
