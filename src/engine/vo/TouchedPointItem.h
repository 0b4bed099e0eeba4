#pragma once
// The record of one drag (or of a drop made by code, which needs only `view`): the object, the
// finger's touch id, the grab point in the object's parent and the finger's stage point (at
// drag start the world view turns the latter into the pointer offset).
#include <memory>

#include "platform/core/DisplayObject.h"

namespace engine::vo {

class TouchedPointItem : public platform::Object {
 public:
  TouchedPointItem() = default;
  explicit TouchedPointItem(std::shared_ptr<platform::DisplayObject> v) : view(std::move(v)) {}

  std::shared_ptr<platform::DisplayObject> view;
  int touchedId = 0;
  platform::Point touchedPoint;
  platform::Point curPoint;
};

using TouchedPointItemPtr = std::shared_ptr<TouchedPointItem>;

}  // namespace engine::vo
