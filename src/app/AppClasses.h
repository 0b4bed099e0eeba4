#pragma once
// Registration of the app frame's classes by their qualified names, and the root's name.
#include "platform/timeline/ClassRegistry.h"

namespace app {

inline constexpr const char* ROOT_CLASS = "MainApplication";

void registerAppClasses(platform::ClassRegistry& registry);

}  // namespace app
