#pragma once
// Content that hands an object to a finger: the object is put under the finger as a child of
// `parent` (or, already there, left where it lies) and its drag is started through the world
// view, following the press's touch id.
#include <memory>

#include "platform/core/DisplayObject.h"
#include "platform/core/Event.h"

namespace world::common {

// The press's stage point (0, 0 for an event without a pointer).
platform::Point pressPoint(const platform::Event& e);
// The press's finger (the mouse's id when the event names none); finger 0 is a finger too.
int pressId(const platform::Event& e);
// Adds `obj` to `parent` with its origin under the finger, then starts its drag.
void handOut(platform::DisplayObjectContainer& parent, const std::shared_ptr<platform::DisplayObject>& obj,
             const platform::Event& press);
// Starts the drag of an object that already lies where the finger took it, sent from `from`.
void startDrag(platform::DisplayObject& from, const std::shared_ptr<platform::DisplayObject>& obj,
               const platform::Event& press);

}  // namespace world::common
