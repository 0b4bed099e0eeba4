#pragma once
// The science hall's content classes, for the class registry.
#include "platform/timeline/ClassRegistry.h"

namespace world::kejiguan {

void registerKejiguanClasses(platform::ClassRegistry& r);

}  // namespace world::kejiguan
