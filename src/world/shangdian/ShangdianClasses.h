#pragma once
// The shop's furniture, tableware, goods and cash register, for the class registry.
#include "platform/timeline/ClassRegistry.h"

namespace world::shangdian {

void registerShangdianClasses(platform::ClassRegistry& r);

}  // namespace world::shangdian
