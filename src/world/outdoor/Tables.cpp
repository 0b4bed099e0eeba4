/*
 * Takes drops on a table top and on a dish. The table lets a thing down to the curve of its top
 * edge, while the dish leaves it where it was dropped and only sorts it among the other food. The
 * dish breaks only while it is empty, using breakage state that is refreshed on each frame.
 */
#include "world/outdoor/Tables.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;

// ---- table top ----

DeskC::DeskC() { disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON}; }

void DeskC::constructed() {
  // The table's picture belongs to the scene; this is only its zone.
  while (numChildren() > 0) removeChildAt(0);
}

bool DeskC::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle b = item.view->getBounds(this);
  return b.bottom() > -20 && b.bottom() < 48 && b.left() > -158 && b.right() < 142;
}

double DeskC::settleBy(double cx, double bottom) const {
  // A thing whose foot (30 above its drawn bottom) hangs behind the table's top edge drops
  // until the foot meets it; one already over the top stays. Never upward.
  double x = std::clamp(cx, top_.center.x - top_.a, top_.center.x + top_.a);
  // Outside the curve's x range there is no height to read, which is why x was clamped to the
  // nearest end.
  double edge = top_.getY(x)[0];
  if (std::isnan(edge)) return 0;
  // If the edge were at 5, a bottom at 20 would put the foot at -10 and the thing would drop 15; a
  // bottom at 40 puts the foot at 10, past the edge, so the result is 0.
  return std::max(0.0, edge - (bottom - 30));
}

void DeskC::addItem(platform::DisplayObject& item) { engine::base::moveInto(*this, item); }

void DeskC::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  Rectangle b = view->getBounds(this);
  engine::base::moveInto(*this, *view);
  double dy = settleBy(b.x + b.width / 2, b.bottom());
  if (auto* o = dynamic_cast<InteractiveObj*>(view.get())) o->moveBy(0, dy);
  engine::vo::SortChildren::sort(*this, view.get(), Point{0, dy});
}

// ---- dish ----

Disk::Disk() {
  disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON};
  container_ = platform::make<platform::Sprite>();
  container_->name = "foodContainer";
}

void Disk::constructed() {
  addChild(container_);
}

bool Disk::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  // A dish must refuse itself, or handleDrop would move it into its own child.
  if (!item.view || item.view.get() == this) return false;
  Rectangle r = validRectIn(*item.view, *this);
  // Tests the centre of the valid rectangle, so a large thing may stick out over the rim.
  return std::abs(r.x + r.width / 2) < 70 && std::abs(r.y + r.height / 2) < 40;
}

void Disk::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  engine::base::moveInto(*container_, *view);
  engine::vo::SortChildren::sort(*container_, view.get());
}

void Disk::onEnterFrame(platform::Event& e) {
  breakage_.follow(propsVo);
  InteractiveContainer::onEnterFrame(e);
}

bool Disk::canBreakup() { return container_->numChildren() == 0 && breakage_.ready(this); }

void Disk::breakup() {
  // Checked again because a direct call could otherwise break a dish that still holds food.
  if (!canBreakup()) return;
  InteractiveObj::breakup();
  breakage_.breakNow(*this);
}

}  // namespace world::outdoor
