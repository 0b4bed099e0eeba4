#pragma once
// The food corner's classes: the juice stand, juicer and grill, the fruit, juices and skewers.
#include "platform/timeline/ClassRegistry.h"

namespace world::outdoor {

void registerJuiceClasses(platform::ClassRegistry& r);

}  // namespace world::outdoor
