/*
 * Shifts the rectangle by the object's position, then carries two opposite corners into the
 * asked-for space.
 */
#include "engine/hats/ValidRect.h"

namespace engine::hats {

platform::Rectangle validRectFrom(const platform::DisplayObject& obj, const platform::Rectangle& own,
                                  const platform::DisplayObject* space) {
  platform::Point tl{own.x + obj.x(), own.y + obj.y()}, br{own.right() + obj.x(), own.bottom() + obj.y()};
  if (auto* p = obj.parent()) {
    if (space != p) {
      platform::Matrix m = p->matrixTo(space);
      tl = m.transformPoint(tl);
      br = m.transformPoint(br);
    }
  } else if (space == &obj) {
    // With no parent, the object's own space is reached by undoing its matrix; for other spaces
    // the shifted corners are returned unmapped.
    platform::Matrix m = obj.matrix().inverted();
    tl = m.transformPoint(tl);
    br = m.transformPoint(br);
  }
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

}  // namespace engine::hats
