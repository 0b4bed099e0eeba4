#pragma once
// Registration of the world content's classes by their qualified names.
#include "platform/timeline/ClassRegistry.h"

namespace world {

void registerWorldClasses(platform::ClassRegistry& registry);

}  // namespace world
