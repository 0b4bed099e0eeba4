#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::haidi {

// The seabed's fixtures, props and treasures.
void registerHaidiClasses(platform::ClassRegistry& r);

}  // namespace world::haidi
