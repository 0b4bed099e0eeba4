/*
 * Drops on the desk and on its plates follow one path: the thing's rectangle is tested in the
 * target's own space, then the thing is reparented, measured again, shifted into place and sorted
 * by depth. The desk corrects height only, while a plate also centres sideways. Both refuse
 * persons and carts through disacceptableList.
 */
#include "world/haidaochuan/FoodDesk.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"

namespace world::haidaochuan {

using app::Constant;
using engine::base::InteractiveObj;

namespace {
// An interactive object supplies its own valid rectangle; other art is measured by its plain
// bounds.
platform::Rectangle rectIn(const platform::DisplayObject& v, const platform::DisplayObject& space) {
  auto* o = dynamic_cast<const InteractiveObj*>(&v);
  return o ? o->getValidRect(&space) : v.getBounds(&space);
}
void shift(platform::DisplayObject& v, double dx, double dy) {
  if (auto* o = dynamic_cast<InteractiveObj*>(&v)) o->moveBy(dx, dy);
  else v.setX(v.x() + dx), v.setY(v.y() + dy);
}
}  // namespace

// ---- desk ----

FoodDesk::FoodDesk() { disacceptableList = {Constant::TYPE_PERSON, Constant::TYPE_CART}; }

void FoodDesk::constructed() {
  stop();
  if (!container()) app::log(this, "no container on the desk");
}

bool FoodDesk::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto* c = container();
  if (!c) return false;
  auto r = rectIn(*item.view, *c);
  // No lower limit is set: a thing whose bottom is at 300 is accepted here and lifted by
  // handleDrop.
  return r.left() > -573 && r.right() < 580 && r.bottom() > -11;
}

void FoodDesk::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  auto* c = container();
  if (!view || !c) return;
  engine::base::moveInto(*c, *view);
  auto r = rectIn(*view, *c);
  // Only ever lifts: a bottom at 130 gives dy = -22, while one at 90 gives 0 and stays at the
  // height where it was dropped.
  double dy = r.bottom() > TOP_BOTTOM ? TOP_BOTTOM - r.bottom() : 0;
  shift(*view, 0, dy);
  engine::vo::SortChildren::sort(*c, view.get(), platform::Point{0, dy});
}

// ---- plate ----

Plante::Plante() {
  disacceptableList = {Constant::TYPE_PERSON, Constant::TYPE_CART};
  items_ = platform::make<platform::Sprite>();
  items_->name = "items";
}

void Plante::constructed() {
  InteractiveContainer::constructed();
  addChild(items_);
}

bool Plante::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto r = rectIn(*item.view, *this);
  return r.intersects(platform::Rectangle{-50, -18, 100, 35});
}

void Plante::addItem(platform::DisplayObject& obj) {
  // Holds the object while it changes parents, as the old parent may be its only owner.
  auto keep = obj.self();
  engine::base::moveInto(*items_, obj);
  engine::vo::SortChildren::sort(*items_, &obj);
}

void Plante::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*items_, *view);
  auto r = rectIn(*view, *this);
  double dx = -(r.left() + r.right()) / 2;
  // A tall thing gets its bottom at 56. Others are centred on the plate's origin: top 10 and
  // bottom 50 give dy = -30, so it spans -20 to 20.
  double dy = r.height > TALL ? TALL_BOTTOM - r.bottom() : -(r.top() + r.bottom()) / 2;
  shift(*view, dx, dy);
  engine::vo::SortChildren::sort(*items_, view.get(), platform::Point{dx, dy});
}

}  // namespace world::haidaochuan
