#pragma once
// The beach's entrances and furniture in the class registry.
#include "platform/timeline/ClassRegistry.h"

namespace world::outdoor {

void registerBeachClasses(platform::ClassRegistry& r);

}  // namespace world::outdoor
