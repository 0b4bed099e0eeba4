#pragma once
#include "platform/timeline/ClassRegistry.h"

namespace world::haidaochuan {

// The pirate ship's fixtures, props, treasures and the telescope view.
void registerHaidaochuanClasses(platform::ClassRegistry& r);
// The ship's set-up: the meat and the bread start on their plates.
void setUpShip(platform::DisplayObjectContainer& containerView);

}  // namespace world::haidaochuan
