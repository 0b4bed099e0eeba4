#pragma once
// Rectangles of the food corner's zone tests, as the containers measure them.
#include "platform/core/DisplayObject.h"

namespace world::outdoor {

// The valid rectangle of a draggable object (its plain bounds for anything else) in space,
// with positive width and height.
platform::Rectangle validRectIn(const platform::DisplayObject& obj, const platform::DisplayObject& space);

}  // namespace world::outdoor
