/*
 * press stores the finger's id and stage position, and isTap compares a release with both. Testing
 * changes nothing, so the record stands until the next press.
 */
#include "engine/base/TapRecord.h"

#include "app/MouseTouch.h"
#include "platform/core/PointerEvent.h"

namespace engine::base {

namespace {
platform::Point stagePointOf(const platform::Event& e) {
  // An event that is not a pointer event counts as the stage origin.
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p ? p->stagePoint() : platform::Point{};
}
}  // namespace

void TapRecord::press(const platform::Event& e) {
  id_ = app::MouseTouch::touchId(e);
  point_ = stagePointOf(e);
}

bool TapRecord::isTap(const platform::Event& e) const {
  if (!id_ || app::MouseTouch::touchId(e) != *id_) return false;
  return platform::Point::distance(stagePointOf(e), point_) < TAP_DISTANCE;
}

}  // namespace engine::base
