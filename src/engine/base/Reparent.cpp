/*
 * Carries a position from one container to another by way of global coordinates; scale and
 * rotation are left alone.
 */
#include "engine/base/Reparent.h"

namespace engine::base {

platform::Point positionIn(const platform::DisplayObject& obj, const platform::DisplayObjectContainer& c) {
  platform::Point p{obj.x(), obj.y()};
  auto* parent = obj.parent();
  if (!parent || parent == &c) return p;
  return c.globalToLocal(parent->localToGlobal(p));
}

void moveInto(platform::DisplayObjectContainer& c, platform::DisplayObject& obj) {
  // Read first, because addChild changes the parent it is measured in.
  platform::Point p = positionIn(obj, c);
  c.addChild(obj.self());
  obj.setX(p.x);
  obj.setY(p.y);
}

}  // namespace engine::base
