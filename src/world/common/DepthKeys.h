#pragma once
// Depth keys of fixtures that sort by their top edge (their drawn bounds cut to height 1), so
// that what rests before them is drawn in front.
#include "platform/core/DisplayObject.h"

namespace world::common {

inline platform::Rectangle topEdge(const platform::DisplayObject& o, const platform::DisplayObject* space) {
  auto r = o.getBounds(space);
  r.height = 1;
  return r;
}

}  // namespace world::common
