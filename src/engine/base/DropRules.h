#pragma once
// What every drop target shares: the kind lists, the visibility walk and the search of
// nested targets. DropContainer and InteractiveContainer both derive from it.
#include <memory>
#include <vector>

#include "engine/IDropHandler.h"
#include "platform/core/DisplayObject.h"

namespace engine::base {

class DropRules {
 public:
  DropRules();

  // When not empty, only these kinds are taken and the refuse list is not consulted.
  std::vector<int> acceptableList;
  std::vector<int> disacceptableList;
  // Searched for nested targets, children from the back to the front, before the target.
  std::vector<std::weak_ptr<platform::DisplayObjectContainer>> childContainers;

  void addChildContainer(platform::DisplayObjectContainer& c);
  // The object and each ancestor below the root are visible.
  static bool visibleInTree(const platform::DisplayObject& target);
  // The kind lists alone (the target's visibility is its own test).
  bool kindAllowed(int kind) const;
  // The first answer of a nested target among the container's children.
  static IDropHandler* findIn(platform::DisplayObjectContainer& c, const vo::TouchedPointItem& item,
                                       IDropHandler* lastHandler);
};

}  // namespace engine::base
