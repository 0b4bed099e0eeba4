/*
 * Decides whether a dropped thing lands in the water and, if so, moves it into an inner holder,
 * sets its height and starts its water actions.
 */
#include "engine/testfloor/Pond.h"

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "platform/core/Value.h"

namespace engine::testfloor {

Pond::Pond() {
  disacceptableList = {app::Constant::TYPE_CART, app::Constant::TYPE_PERSON};
  holder_ = platform::make<platform::Sprite>();
  holder_->name = "floaters";
}

void Pond::constructed() {
  addChild(holder_);
  addChildContainer(*holder_);
}

// Without a "water" child the rectangle is empty, and the strict comparisons in canAcceptItem()
// then refuse everything.
platform::Rectangle Pond::water() {
  auto* w = getChildByName("water");
  return w ? w->getBounds(this) : platform::Rectangle{};
}

bool Pond::canAcceptItem(const vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  if (!obj) return false;
  auto r = obj->getValidRect(this);
  auto w = water();
  double cx = r.x + r.width / 2;
  return cx > w.left() && cx < w.right() && r.bottom() > w.top() && r.bottom() < w.bottom();
}

void Pond::handleDrop(vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  if (!obj) return;
  // Reparenting comes first, because the rectangle and y below are both in the holder's space.
  // With the water's top at 200 and the thing's bottom at 180, y grows by 200 + 30 - 180 = 50,
  // leaving the bottom at 230.
  base::moveInto(*holder_, *obj);
  auto r = obj->getValidRect(holder_.get());
  obj->stopMove();
  obj->setY(obj->y() + (water().top() + FLOAT_DEPTH - r.bottom()));
  obj->doAction(base::InteractiveObj::action("InWater"));
  obj->doAction(base::InteractiveObj::action("waterFloat"));
}

}  // namespace engine::testfloor
