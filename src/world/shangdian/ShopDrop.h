#pragma once
// What the shop's targets share when they take a drop.
#include "platform/core/DisplayObject.h"

namespace world::shangdian {

// The valid rectangle of a draggable thing (plain bounds for anything else) in space, with
// positive width and height.
platform::Rectangle rectIn(const platform::DisplayObject& view, const platform::DisplayObject& space);
// Moves the thing into c at the same screen position, lets it settle by (dx, dy) and, when
// asked, depth-sorts c with that move.
void takeInto(platform::DisplayObjectContainer& c, platform::DisplayObject& view, double dx, double dy, bool sort);
bool isPerson(const platform::DisplayObject* view);

}  // namespace world::shangdian
