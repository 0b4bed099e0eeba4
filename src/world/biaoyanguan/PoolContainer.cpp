/*
 * Decides what may be let go in the pool and where it settles. A drop is first moved into the
 * pool's coordinates, then clamped to the range for its kind and lowered to a depth below the
 * curve's edge. A dolphin released near the hoop skips the floating and is handed to the jump.
 */
#include "world/biaoyanguan/PoolContainer.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Value.h"
#include "world/biaoyanguan/HaiTun.h"
#include "world/biaoyanguan/PoolCurve.h"

namespace world::biaoyanguan {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;

PoolContainer::PoolContainer() {
  acceptableList = {Constant::TYPE_BALL, Constant::TYPE_HAI_TUN, Constant::TYPE_HAI_BAO, Constant::TYPE_HU_LA_QUAN};
}

bool PoolContainer::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  auto edge = PoolCurve::instance().yAt(o.x);
  switch (InteractiveObj::kindOf(item.view.get())) {
    case Constant::TYPE_HAI_TUN:
    // Dolphins and hoops are taken at any position, since handleDrop clamps their x into range
    // afterwards.
    case Constant::TYPE_HU_LA_QUAN:
      return true;
    case Constant::TYPE_HAI_BAO:
      // The edge is tested before it is read, because the curve yields no value outside its span.
      return o.x >= SEAL_MIN && o.x <= SEAL_MAX && edge && o.y > *edge;
    case Constant::TYPE_BALL:
      return o.x >= TOY_MIN && o.x <= TOY_MAX && edge && o.y > *edge;
    default:
      return false;
  }
}

void PoolContainer::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto keep = view;
  engine::base::moveInto(*this, *view);
  int kind = InteractiveObj::kindOf(view.get());
  double lo = TOY_MIN, hi = TOY_MAX, depth = TOY_DEPTH;
  if (kind == Constant::TYPE_HAI_TUN) {
    // This is a square, not a circle: x must lie between -183 and 117 and y between -725 and -425,
    // limits excluded.
    if (std::abs(view->x() - JUMP_X) < JUMP_REACH && std::abs(view->y() - JUMP_Y) < JUMP_REACH) {
      if (auto* d = dynamic_cast<HaiTun*>(view.get())) zuanQuan(*d);
      return;
    }
    lo = DOLPHIN_MIN, hi = DOLPHIN_MAX, depth = DOLPHIN_DEPTH;
  } else if (kind == Constant::TYPE_HAI_BAO) {
    lo = SEAL_MIN, hi = SEAL_MAX, depth = SEAL_DEPTH;
  }
  double tx = std::clamp(view->x(), lo, hi);
  auto edge = PoolCurve::instance().yAt(tx);
  if (!edge) {
    app::log(this, "Error");
    return;
  }
  double ty = *edge + depth;
  double dx = tx - view->x();
  // Something already deeper than its line keeps its depth and only slides sideways.
  double dy = view->y() < ty ? ty - view->y() : 0;
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (obj) obj->moveBy(dx, dy);
  engine::vo::SortChildren::sort(*this, view.get(), Point{dx, dy});
  if (obj && kind != Constant::TYPE_HAI_TUN) obj->doAction(InteractiveObj::action("InWater"));
}

// Any running move is stopped before the start position is set, so it cannot carry the dolphin off
// that point. The position is set after addChild because it is in the pool's coordinates. The
// shared pointer keeps the dolphin alive throughout.
void PoolContainer::zuanQuan(HaiTun& dolphin) {
  auto keep = dolphin.self();
  dolphin.stopMove();
  addChild(keep);
  dolphin.setX(START_X), dolphin.setY(START_Y);
  engine::vo::SortChildren::sort(*this, &dolphin);
  dolphin.doAction(InteractiveObj::action("zuanQuan"));
}

}  // namespace world::biaoyanguan
