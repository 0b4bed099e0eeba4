#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::stores {

// The five place views.
void registerStoreClasses(platform::ClassRegistry& r);

}  // namespace world::stores
