/*
 * Shows a centred picture and, once used up, resets, detaches and destroys itself.
 */
#include "world/common/Photo.h"

#include "app/Constant.h"

namespace world::common {

Photo::Photo() { type = app::Constant::TYPE_PHOTO; }

void Photo::setPicture(std::shared_ptr<platform::BitmapData> data) {
  // A second call replaces the old bitmap, so pictures never stack.
  if (picture_) removeChild(picture_.get());
  picture_ = platform::make<platform::Bitmap>(std::move(data), true);
  picture_->setX(-WIDTH / 2.0);
  picture_->setY(-HEIGHT / 2.0);
  addChild(picture_);
}

void Photo::reborn() {
  reset();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
}

}  // namespace world::common
