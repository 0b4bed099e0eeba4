#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::common {

// The gift box, the prizes an empty box gives (unless the shop registers its own), and the
// box maker that wrapping uses.
void registerGiftClasses(platform::ClassRegistry& r);

}  // namespace world::common
