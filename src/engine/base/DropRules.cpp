/*
 * Decides which kinds a drop target takes and walks its nested targets for the first one that
 * answers.
 */
#include "engine/base/DropRules.h"

#include <algorithm>

#include "app/Constant.h"

namespace engine::base {

DropRules::DropRules() : disacceptableList{app::Constant::TYPE_CART} {}

void DropRules::addChildContainer(platform::DisplayObjectContainer& c) {
  // An object not owned by a shared_ptr yields null here and is not registered.
  auto p = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c.weak_from_this().lock());
  if (p) childContainers.push_back(p);
}

bool DropRules::visibleInTree(const platform::DisplayObject& target) {
  // Stops at the object without a parent, whose own flag is not read; a detached object thus
  // counts as visible.
  for (const platform::DisplayObject* o = &target; o && o->parent(); o = o->parent())
    if (!o->visible()) return false;
  return true;
}

bool DropRules::kindAllowed(int kind) const {
  auto in = [kind](const std::vector<int>& l) { return std::find(l.begin(), l.end(), kind) != l.end(); };
  // With {3} here, kind 3 passes even if it is also refused.
  if (!acceptableList.empty()) return in(acceptableList);
  return !in(disacceptableList);
}

IDropHandler* DropRules::findIn(platform::DisplayObjectContainer& c, const vo::TouchedPointItem& item,
                                         IDropHandler* lastHandler) {
  auto kids = c.children();  // a copy: nothing may change the list under the walk
  for (auto& child : kids)
    if (auto* h = dynamic_cast<IDropHandler*>(child.get()))
      if (auto* found = h->findHandler(item, lastHandler)) return found;
  return nullptr;
}

}  // namespace engine::base
