/*
 * Measures an object in another object's space and turns mirrored rectangles the right way round,
 * so that callers can compare edges directly.
 */
#include "world/outdoor/JuiceRects.h"

#include "engine/base/InteractiveObj.h"

namespace world::outdoor {

platform::Rectangle validRectIn(const platform::DisplayObject& obj, const platform::DisplayObject& space) {
  auto* o = dynamic_cast<const engine::base::InteractiveObj*>(&obj);
  platform::Rectangle r = o ? o->getValidRect(&space) : obj.getBounds(&space);
  // The origin moves before the sign flips: x = 50 with width -30 becomes x = 20 with width 30.
  if (r.width < 0) r.x += r.width, r.width = -r.width;
  if (r.height < 0) r.y += r.height, r.height = -r.height;
  return r;
}

}  // namespace world::outdoor
