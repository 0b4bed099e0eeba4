/*
 * Keeps a floor's wanted position apart from the floor, so a value set while it is hidden or has
 * no parent waits here until it next comes on stage.
 */
#include "engine/vo/FloorVo.h"

#include "platform/core/Log.h"

namespace engine::vo {

void FloorVo::setView(const std::shared_ptr<base::BaseFloor>& v) {
  if (view_ || !v) {
    if (view_) platform::trace("[FloorVo] the floor is set once");
    return;
  }
  view_ = v;
  x_ = v->x();
  y_ = v->y();
  v->addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &FloorVo::onAdded));
}

void FloorVo::onAdded(platform::Event& e) {
  // Skips events whose target is another object.
  if (e.target() != view_.get()) return;
  view_->setX(x_);
  view_->setY(y_);
}

void FloorVo::setX(double v) {
  x_ = v;
  if (!movable()) return;
  view_->setX(v);
  view_->update();
}

void FloorVo::setY(double v) {
  y_ = v;
  if (movable()) view_->setY(v);
}

}  // namespace engine::vo
