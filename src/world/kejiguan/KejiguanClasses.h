#pragma once
// The science hall's skeleton and jigsaw games, for the class registry.
#include "platform/timeline/ClassRegistry.h"

namespace world::kejiguan {

void registerKejiguanClasses(platform::ClassRegistry& r);

}  // namespace world::kejiguan
