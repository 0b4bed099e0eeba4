#pragma once
// The valid-rectangle mapping of draggable objects for a rectangle of one's own choosing:
// placed at the object's position in its parent without its own scale or rotation, then
// mapped into `space` corner by corner.
#include "platform/core/DisplayObject.h"

namespace engine::hats {

platform::Rectangle validRectFrom(const platform::DisplayObject& obj, const platform::Rectangle& own,
                                  const platform::DisplayObject* space);

}  // namespace engine::hats
