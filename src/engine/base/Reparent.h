#pragma once
// Moving an object into another container without a jump on the screen.
#include "platform/core/DisplayObject.h"

namespace engine::base {

// The object's position (in its parent, or as it stands when it has none) in c's coordinates.
platform::Point positionIn(const platform::DisplayObject& obj, const platform::DisplayObjectContainer& c);
// Adds obj on top of c at the same screen position.
void moveInto(platform::DisplayObjectContainer& c, platform::DisplayObject& obj);

}  // namespace engine::base
