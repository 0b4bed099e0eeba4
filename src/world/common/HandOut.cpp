/*
 * Turns a press into a drag: the stage point and finger id read from the event go into a touched
 * item, which a DRAG_START event sent from the chosen object carries.
 */
#include "world/common/HandOut.h"

#include "app/MouseTouch.h"
#include "engine/events/DragEvent.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/PointerEvent.h"

namespace world::common {

platform::Point pressPoint(const platform::Event& e) {
  auto* pe = dynamic_cast<const platform::PointerEvent*>(&e);
  return pe ? pe->stagePoint() : platform::Point{};
}

int pressId(const platform::Event& e) { return app::MouseTouch::touchId(e); }

void handOut(platform::DisplayObjectContainer& parent, const std::shared_ptr<platform::DisplayObject>& obj,
             const platform::Event& press) {
  if (!obj) return;
  // The press is in stage units, so it is converted to the parent's space before it becomes the
  // child's position.
  platform::Point at = parent.globalToLocal(pressPoint(press));
  obj->setX(at.x), obj->setY(at.y);
  parent.addChild(obj);
  startDrag(*obj, obj, press);
}

void startDrag(platform::DisplayObject& from, const std::shared_ptr<platform::DisplayObject>& obj,
               const platform::Event& press) {
  if (!obj) return;
  // Listeners may take the sender off its parent during the dispatch; this reference keeps it
  // alive until then.
  auto keep = from.self();
  auto item = std::make_shared<engine::vo::TouchedPointItem>(obj);
  item->touchedId = pressId(press);
  item->curPoint = pressPoint(press);
  item->touchedPoint = obj->parent() ? platform::Point{obj->x(), obj->y()} : item->curPoint;
  engine::events::DragEvent start(engine::events::DragEvent::DRAG_START, nullptr, item);
  from.dispatchEvent(start);
}

}  // namespace world::common
