#pragma once
// Registration of the play engine's classes by their qualified names.
#include "platform/timeline/ClassRegistry.h"

namespace engine {

void registerEngineClasses(platform::ClassRegistry& registry);

}  // namespace engine
