#pragma once
// What the beach's open containers (the food basket, the camp tent) do with a drop.
#include "platform/core/DisplayObject.h"

namespace world::outdoor {

// Moves the dropped thing into `c` where it lies on screen; let go above the floor line
// `floorY` it comes down onto it; then `c` is depth-sorted with that move.
void dropOntoFloor(platform::DisplayObjectContainer& c, platform::DisplayObject& view, double floorY);

}  // namespace world::outdoor
