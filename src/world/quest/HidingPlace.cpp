/*
 * Hands the hidden child over to the finger that presses the place. constructed starts listening,
 * onDown finds the child by the rule's name, prepares it and passes it to startDrag, and the rule
 * decides whether the place then hides and goes deaf.
 */
#include "world/quest/HidingPlace.h"

#include "app/Log.h"
#include "app/MouseTouch.h"
#include "platform/core/PointerEvent.h"
#include "world/common/HandOut.h"

namespace world::quest {

HidingPlace::HidingPlace(Rule rule) : rule_(std::move(rule)) {}

void HidingPlace::constructed() {
  stop();
  mouseChildren = false;
  if (!isFull()) app::log(this, "no", rule_.child, "in the hiding place");
  listen(true);
}

bool HidingPlace::isFull() const { return getChildByName(rule_.child) != nullptr; }

void HidingPlace::listen(bool on) {
  // Repeated calls with the same state do nothing, so the listener is neither added nor removed
  // twice.
  if (on == listening_) return;
  listening_ = on;
  platform::EventListener l(this, &HidingPlace::onDown);
  if (on) app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, l);
  else app::MouseTouch::removeEventListener(*this, platform::MouseEvent::MOUSE_DOWN, l);
}

void HidingPlace::onDown(platform::Event& e) {
  auto* thing = getChildByName(rule_.child);
  // Empty: the press goes on to the scene (and may start a pan).
  if (!thing) return;
  e.stopPropagation();
  auto keep = self();
  auto obj = thing->self();
  obj->setRotation(0);
  if (rule_.underFinger) {
    // The thing is still a child of this clip, so the press point is converted to the clip's
    // coordinates.
    platform::Point at = globalToLocal(common::pressPoint(e));
    obj->setX(at.x), obj->setY(at.y);
  }
  if (auto* sparkle = getChildByName("ani")) sparkle->setVisible(false);
  if (rule_.hideAfter) {
    setVisible(false);
    listen(false);
  }
  common::startDrag(*this, obj, e);
}

}  // namespace world::quest
