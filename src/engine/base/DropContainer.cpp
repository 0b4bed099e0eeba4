/*
 * Finds the target for a dragged item by asking nested targets first and itself last.
 */
#include "engine/base/DropContainer.h"

#include "engine/base/InteractiveObj.h"

namespace engine::base {

IDropHandler* DropContainer::findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
  if (item.view.get() == this) return nullptr;
  if (!searchedOnce_) {
    // Its own children are searched after the registered sub-containers.
    searchedOnce_ = true;
    // The constructor could not do this: without a shared owner yet, addChildContainer would
    // register nothing.
    addChildContainer(*this);
  }
  auto list = childContainers;
  for (auto& w : list)
    if (auto c = w.lock())
      if (auto* found = findInContainer(*c, item, lastHandler)) return found;
  // Only the target itself is skipped; its nested targets have already been asked.
  if (lastHandler == this) return nullptr;
  if (!canAccept(InteractiveObj::kindOf(item.view.get()))) return nullptr;
  return canAcceptItem(item) ? this : nullptr;
}

}  // namespace engine::base
