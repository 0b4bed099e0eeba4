/*
 * Pairs a dragged item with its last drop target. The constructor takes the life token of a target
 * that is a platform object, and lastHandler checks it before giving the pointer out.
 */
#include "engine/events/DragEvent.h"

namespace engine::events {

DragEvent::DragEvent(std::string type, IDropHandler* lastHandler, vo::TouchedPointItemPtr item, bool bubbles,
                     bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), touchedPointItem(std::move(item)), lastHandler_(lastHandler) {
  if (auto* o = dynamic_cast<platform::Object*>(lastHandler)) lastLife_ = o->lifeToken(), tracked_ = true;
}

IDropHandler* DragEvent::lastHandler() const {
  if (!lastHandler_ || (tracked_ && lastLife_.expired())) return nullptr;
  return lastHandler_;
}

}  // namespace engine::events
