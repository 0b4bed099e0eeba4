/*
 * Handles drops on three fixtures, each testing the item in its own coordinates before taking it.
 * The hoop stand keeps nothing and passes the dolphin to the pool beside it. The bucket and the
 * platform reparent what they receive and then re-sort their children.
 */
#include "world/biaoyanguan/ShowFixtures.h"

#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/PersonPanel.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/biaoyanguan/HaiTun.h"
#include "world/biaoyanguan/PoolContainer.h"
#include "world/outdoor/JuiceRects.h"

namespace world::biaoyanguan {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;
using world::outdoor::validRectIn;

// ---- hoop stand ----

ZuanQuan::ZuanQuan() { acceptableList = {Constant::TYPE_HAI_TUN}; }

// The pool is a sibling found by name on each call; the result is null while the stand has no
// parent.
PoolContainer* ZuanQuan::pool() const {
  return parent() ? dynamic_cast<PoolContainer*>(parent()->getChildByName("pool")) : nullptr;
}

bool ZuanQuan::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (!pool()) {
    app::log(this, "no pool beside the hoop stand; the dolphin goes on");
    return false;
  }
  Point o = engine::base::positionIn(*item.view, *this);
  // Accepts x from -243 to 57 and y from 73 to 373, limits excluded.
  return std::abs(o.x - DROP_X) < DROP_REACH && std::abs(o.y - DROP_Y) < DROP_REACH;
}

void ZuanQuan::handleDrop(engine::vo::TouchedPointItem& item) {
  auto* dolphin = dynamic_cast<HaiTun*>(item.view.get());
  if (auto* p = pool(); dolphin && p) p->zuanQuan(*dolphin);
}

std::optional<Rectangle> ZuanQuan::depthRect(const platform::DisplayObject* space) const {
  // A fixed box around the stand's position: at (500, 400) it runs from (367, 141) to (639, 741)
  // in the parent.
  Point tl{x() + KEY_X, y() + KEY_Y}, br{x() + KEY_X + KEY_W, y() + KEY_Y + KEY_H};
  if (auto* p = parent(); p && space != p) {
    platform::Matrix m = p->matrixTo(space);
    tl = m.transformPoint(tl);
    br = m.transformPoint(br);
  }
  return Rectangle{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

// ---- fish bucket ----

FishTong::FishTong() { acceptableList = {Constant::TYPE_FISH}; }

platform::DisplayObjectContainer* FishTong::box() const {
  return dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("container"));
}

bool FishTong::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (!box()) {
    app::log(this, "no container in the fish bucket; the fish goes on");
    return false;
  }
  Rectangle mouth{MOUTH_LEFT, MOUTH_TOP, MOUTH_RIGHT - MOUTH_LEFT, MOUTH_BOTTOM - MOUTH_TOP};
  // Any overlap with the mouth is enough; the fish need not be wholly inside.
  return validRectIn(*item.view, *this).intersects(mouth);
}

void FishTong::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  auto* fish = box();
  if (!view || !fish) return;
  engine::base::moveInto(*fish, *view);
  // Measured after the move, because the limits are in the container's coordinates.
  Rectangle r = validRectIn(*view, *fish);
  double dx = 0, dy = 0;
  // Shifts the fish just far enough to fit. Edges at 5 and 45 give dx 12, a right edge at 150
  // gives -14, and a bottom at 260 gives dy -14. The left side is tested first, and there is no
  // limit at the top.
  if (r.left() < LEFT) dx = LEFT - r.left();
  else if (r.right() > RIGHT) dx = RIGHT - r.right();
  if (r.bottom() > BOTTOM) dy = BOTTOM - r.bottom();
  if (auto* obj = dynamic_cast<InteractiveObj*>(view.get())) obj->moveBy(dx, dy);
  engine::vo::SortChildren::sort(*fish, view.get(), Point{dx, dy});
}

// ---- trainer's platform ----

void FuTai::constructed() {
  auto trainer = engine::PersonPanel::getInstance()->getPerson(TRAINER);
  if (!trainer) {
    app::log(this, "no trainer in the tray");
    return;
  }
  trainer->setX(TRAINER_X), trainer->setY(TRAINER_Y);
  // Index 0 puts the trainer behind the platform's other children.
  addChildAt(trainer, 0);
}

bool FuTai::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  // People are judged by their position point, x from -158 to 202 and y from 17 to 227. Other
  // items are judged by their rectangle, which must lie between the sides and have its bottom edge
  // between 11 and 219.
  if (InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_PERSON) {
    Point o = engine::base::positionIn(*item.view, *this);
    return std::abs(o.x - 22) < 180 && std::abs(o.y - 122) < 105;
  }
  Rectangle r = validRectIn(*item.view, *this);
  return r.left() > -180 && r.right() < 180 && r.bottom() > 11 && r.bottom() < 219;
}

void FuTai::handleDrop(engine::vo::TouchedPointItem& item) {
  if (!item.view) return;
  engine::base::moveInto(*this, *item.view);
  engine::vo::SortChildren::sort(*this, item.view.get());
}

}  // namespace world::biaoyanguan
