#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace engine::escalator {

// The escalator and its stairs, for buildings of several floors.
void registerEscalatorClasses(platform::ClassRegistry& r);

}  // namespace engine::escalator
