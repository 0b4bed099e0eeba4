/*
 * Gives the shop's drop targets their common steps: measuring a thing in a target's space, moving
 * it into a container with a settling offset, and telling people from goods.
 */
#include "world/shangdian/ShopDrop.h"

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/JuiceRects.h"

namespace world::shangdian {

using engine::base::InteractiveObj;

platform::Rectangle rectIn(const platform::DisplayObject& view, const platform::DisplayObject& space) {
  return world::outdoor::validRectIn(view, space);
}

void takeInto(platform::DisplayObjectContainer& c, platform::DisplayObject& view, double dx, double dy, bool sort) {
  auto keep = view.self();
  // Moving comes first, so that dx and dy are applied in c's coordinates. Interactive objects move
  // through moveBy; anything else has its position set directly.
  engine::base::moveInto(c, view);
  if (dx != 0 || dy != 0) {
    if (auto* o = dynamic_cast<InteractiveObj*>(&view)) o->moveBy(dx, dy);
    else view.setX(view.x() + dx), view.setY(view.y() + dy);
  }
  if (sort) engine::vo::SortChildren::sort(c, &view, platform::Point{dx, dy});
}

bool isPerson(const platform::DisplayObject* view) {
  return InteractiveObj::kindOf(view) == app::Constant::TYPE_PERSON;
}

}  // namespace world::shangdian
