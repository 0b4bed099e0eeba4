/*
 * Offers a drop to the registered sub-containers first, then to itself if kind, visibility and
 * zone allow it.
 */
#include "engine/base/InteractiveContainer.h"

namespace engine::base {

IDropHandler* InteractiveContainer::findHandler(const vo::TouchedPointItem& item, IDropHandler* lastHandler) {
  // An item is never dropped into itself or its own nested targets.
  if (item.view.get() == this) return nullptr;
  auto list = childContainers;
  for (auto& w : list)
    if (auto c = w.lock())
      if (auto* found = findInContainer(*c, item, lastHandler)) return found;
  if (lastHandler == this) return nullptr;
  if (!canAccept(kindOf(item.view.get()))) return nullptr;
  return canAcceptItem(item) ? this : nullptr;
}

}  // namespace engine::base
