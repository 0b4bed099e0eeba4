/*
 * Tests whether a dropped thing fits the escalator's zones, then sends a character to one of the
 * stairs or lays an object in the escalator's own container. Characters are judged by their origin
 * and objects by their valid rectangle. handleAutoPerson is the separate way in for rides that run
 * the path back.
 */
#include "engine/escalator/BaseEscalator.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/escalator/AutoEscalator.h"
#include "engine/vo/SortChildren.h"

namespace engine::escalator {

using app::Constant;
using platform::Point;
using platform::Rectangle;

BaseEscalator::BaseEscalator() {
  // Every kind rides or rests here, the cart included.
  disacceptableList.clear();
  container_ = platform::make<platform::Sprite>();
  container_->name = "escalatorContainer";
}

void BaseEscalator::constructed() {
  addChild(container_);
  addChildContainer(*container_);
}

AutoEscalator* BaseEscalator::stairs(const char* name) const {
  return dynamic_cast<AutoEscalator*>(getChildByName(name));
}
AutoEscalator* BaseEscalator::down() const { return stairs("down"); }
AutoEscalator* BaseEscalator::up() const { return stairs("up"); }

bool BaseEscalator::canAcceptItem(const vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (base::InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_PERSON) {
    // Without stairs a character has nothing to ride: the floor lays it down instead.
    if (!down() && !up()) return false;
    Point p = base::positionIn(*item.view, *this);
    // Either left of personX and below personY, or left of personX2 at any height. A comparison
    // with NaN is false, which is why unset zones refuse everything.
    return (p.x < personX && p.y > personY) || p.x <= personX2;
  }
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  Rectangle r = obj ? obj->getValidRect(this) : item.view->getBounds(this);
  // An object must lie wholly to the left of a corner point with its bottom edge below it; left of
  // objLeft, height does not matter.
  return (r.bottom() > objPt1.y && r.right() < objPt1.x) || (r.bottom() > objPt2.y && r.right() < objPt2.x) ||
         r.right() < objLeft;
}

void BaseEscalator::handleDrop(vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto keep = self();
  auto* obj = dynamic_cast<base::InteractiveObj*>(view.get());
  if (obj && obj->type == Constant::TYPE_PERSON) {
    AutoEscalator* d = down();
    AutoEscalator* u = up();
    if (!d && !u) {
      app::log(this, "no stairs to ride");
      return;
    }
    base::moveInto(*container_, *view);
    using app::rewards::RewardsCollection;
    if (auto rc = RewardsCollection::getInstance(); rc && !rc->hasGot(MEDAL_ESCALATOR)) rc->show(MEDAL_ESCALATOR);
    app::sound::SoundCtrller::getInstance()->showFx("FX_ESLATOR");
    // A single stair takes everyone. With both present and personLiftY at 400, a character at y
    // 450 goes down and one at 350 goes up.
    AutoEscalator* ride = !d ? u : !u ? d : (base::positionIn(*view, *this).y > personLiftY ? d : u);
    ride->handle(*obj);
    return;
  }
  base::moveInto(*container_, *view);
  Rectangle r = obj ? obj->getValidRect(container_.get()) : view->getBounds(container_.get());
  // Objects are only pushed right and down, up to the base lines: with objBaseX 100, a left edge
  // at 80 gives dx 20 and one at 130 gives 0.
  double dx = r.left() < objBaseX ? objBaseX - r.left() : 0;
  double dy = r.bottom() < objBaseY ? objBaseY - r.bottom() : 0;
  if (obj) obj->moveBy(dx, dy);
  else view->setX(view->x() + dx), view->setY(view->y() + dy);
  vo::SortChildren::sort(*container_, view.get(), Point{dx, dy});
}

void BaseEscalator::handleAutoPerson(base::InteractiveObj& person, int direction) {
  // Any direction but 1 means "up". Unlike handleDrop, this does not fall back on the other
  // stairs; the character is then left untouched.
  AutoEscalator* s = direction == 1 ? down() : up();
  if (!s) {
    app::log(this, direction == 1 ? "no \"down\" stairs" : "no \"up\" stairs");
    return;
  }
  s->antiHandle(person);
}

}  // namespace engine::escalator
