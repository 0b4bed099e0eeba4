#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::common {

// The camera and the photos it prints.
void registerCameraClasses(platform::ClassRegistry& r);

}  // namespace world::common
