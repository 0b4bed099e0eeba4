/*
 * Gives each child a key from its bottom edge, sorts by it and hands the container the finished
 * order in one call.
 */
#include "engine/vo/SortChildren.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Log.h"

namespace engine::vo {

double SortChildren::key(const platform::DisplayObjectContainer& c, const platform::DisplayObject& child) {
  auto r = child.depthRect(&c);
  double k = r ? r->bottom() : child.getBounds(&c).bottom();
  // NaN compares false with everything, which would break the ordering that the sort relies on.
  return std::isnan(k) ? -std::numeric_limits<double>::infinity() : k;
}

void SortChildren::sort(platform::DisplayObjectContainer& c, platform::DisplayObject* n,
                        std::optional<platform::Point> offset) {
  if (n && n->parent() != &c) {
    platform::trace("[SortChildren] the new child is not in the container; sorting the others");
    n = nullptr;
  }
  if (c.numChildren() < 2) return;
  struct Entry {
    platform::DisplayObject* obj;
    double key;
  };
  std::vector<Entry> list;
  list.reserve(c.children().size());
  for (const auto& child : c.children())
    if (child.get() != n) list.push_back({child.get(), key(c, *child)});
  // n joins the list last, so on equal keys the stable sort puts it in front of the others. A
  // bottom of 100 with offset y 30 gives key 130.
  if (n) {
    double k = key(c, *n);
    if (offset) {
      k += offset->y;
      // Checked again because the offset itself may be NaN.
      if (std::isnan(k)) k = -std::numeric_limits<double>::infinity();
    }
    list.push_back({n, k});
  }
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::vector<platform::DisplayObject*> order;
  order.reserve(list.size());
  for (const Entry& e : list) order.push_back(e.obj);
  c.setChildOrder(order);
}

}  // namespace engine::vo
