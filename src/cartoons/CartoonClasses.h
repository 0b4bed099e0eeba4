#pragma once
// The remote-content classes that carry art, by their qualified names.
#include "platform/timeline/ClassRegistry.h"

namespace cartoons {

void registerCartoonClasses(platform::ClassRegistry& registry);

}  // namespace cartoons
