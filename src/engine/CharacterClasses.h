#pragma once
// Registration of the characters, the tray, the wearables and the world view by their
// qualified names.
#include "platform/timeline/ClassRegistry.h"

namespace engine {

void registerCharacterClasses(platform::ClassRegistry& registry);

}  // namespace engine
