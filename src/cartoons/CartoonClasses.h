#pragma once
// The remote-content classes that carry art, by their qualified names.
#include "platform/timeline/ClassRegistry.h"

namespace cartoons {

void registerCartoonClasses(platform::ClassRegistry& registry);
// Forgets every remote-content service, as a fresh launch would find them (tests).
void resetCartoonServices();

}  // namespace cartoons
