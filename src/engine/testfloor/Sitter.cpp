/*
 * Accepts a thing whose valid rectangle overlaps the sitter's bounds and hangs it on a hand
 * sprite.
 */
#include "engine/testfloor/Sitter.h"

#include "app/Constant.h"
#include "engine/base/Reparent.h"
#include "platform/core/Value.h"

namespace engine::testfloor {

Sitter::Sitter() {
  type = app::Constant::TYPE_PERSON;
  acceptableList = {app::Constant::TYPE_BUBBLE};
  hand_ = platform::make<platform::Sprite>();
  hand_->name = "hand";
  hand_->setX(40);
  hand_->setY(-90);
}

void Sitter::constructed() { addChild(hand_); }

bool Sitter::canAcceptItem(const vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  return obj && obj->getValidRect(this).intersects(getBounds(this));
}

void Sitter::handleDrop(vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<base::InteractiveObj*>(item.view.get());
  if (!obj) return;
  // Empties the hand first, so it holds one thing at most.
  hand_->removeChildren();
  base::moveInto(*hand_, *obj);
  obj->stopMove();
  // Zero is the hand's own origin here, 40 right of and 90 above the sitter's, so this must follow
  // moveInto().
  obj->setX(0);
  obj->setY(0);
  obj->doAction(base::InteractiveObj::action("inLeftHand"));
}

}  // namespace engine::testfloor
