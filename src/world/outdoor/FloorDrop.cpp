/*
 * Moves a dropped thing into a container, lowers it to a floor line if needed and has the
 * container sorted.
 */
#include "world/outdoor/FloorDrop.h"

#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

void dropOntoFloor(platform::DisplayObjectContainer& c, platform::DisplayObject& view, double floorY) {
  auto keep = view.self();
  engine::base::moveInto(c, view);
  platform::Rectangle r = validRectIn(view, c);
  // y grows downwards: a bottom at -30 over a floor at -12 gives 18, and one already below the
  // floor stays.
  double dy = r.bottom() < floorY ? floorY - r.bottom() : 0;
  if (auto* o = dynamic_cast<engine::base::InteractiveObj*>(&view); o && dy != 0) o->moveBy(0, dy);
  engine::vo::SortChildren::sort(c, &view, platform::Point{0, dy});
}

}  // namespace world::outdoor
