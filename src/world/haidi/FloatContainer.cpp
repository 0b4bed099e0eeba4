/*
 * Takes any dropped view in, pushes its rectangle back inside the band, sorts it among the
 * children and, if it is interactive, starts its "waterFloat" action.
 */
#include "world/haidi/FloatContainer.h"

#include <limits>

#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Value.h"

namespace world::haidi {

using engine::base::InteractiveObj;

// A span of y 100 to 200 gets dy = 125. A span of 200 to 1100 would need 25 for its top, but ends
// with -20 for its bottom.
platform::Point FloatContainer::settle(const platform::Rectangle& r) {
  double dx = 0, dy = 0;
  if (r.left() < 0) dx = -r.left();
  else if (r.right() > WIDTH) dx = WIDTH - r.right();
  if (r.top() < TOP) dy = TOP - r.top();
  // Too tall for the band: the bottom wins.
  if (r.bottom() > BOTTOM || r.bottom() + dy > BOTTOM) dy = BOTTOM - r.bottom();
  return {dx, dy};
}

void FloatContainer::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*this, *view);
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  platform::Rectangle r = obj ? obj->getValidRect(this) : view->getBounds(this);
  platform::Point d = settle(r);
  view->setX(view->x() + d.x);
  view->setY(view->y() + d.y);
  engine::vo::SortChildren::sort(*this, view.get());
  if (obj) obj->doAction(InteractiveObj::action("waterFloat"));
}

std::optional<platform::Rectangle> FloatContainer::depthRect(const platform::DisplayObject* space) const {
  (void)space;
  // Hugely negative for the back of the depth order, yet a quarter of the limit, so simple sums
  // with it stay finite.
  return platform::Rectangle{0, -std::numeric_limits<double>::max() / 4, 1, 0};
}

}  // namespace world::haidi
