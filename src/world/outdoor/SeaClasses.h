#pragma once
// The sea, the ship's berth and everything on the beach's far end, for the class registry.
#include "platform/timeline/ClassRegistry.h"

namespace world::outdoor {
void registerSeaClasses(platform::ClassRegistry& r);
}
