#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::quest {

// The five magic stones, their hiding places and the treasure wheel.
void registerQuestClasses(platform::ClassRegistry& r);

}  // namespace world::quest
