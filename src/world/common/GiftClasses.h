#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::common {

// The gift box and the box maker that wrapping uses (the prizes an empty box gives are the
// shop's souvenirs and cakes).
void registerGiftClasses(platform::ClassRegistry& r);

}  // namespace world::common
