#pragma once
// A printed photo: a draggable copy of the camera's screen. It is made while playing, so once
// used up it leaves the scene for good instead of coming home.
#include <memory>

#include "engine/base/InteractiveObj.h"
#include "platform/core/BitmapData.h"

namespace world::common {

class Photo : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.common::Photo";
  static constexpr int WIDTH = 132;
  static constexpr int HEIGHT = 80;

  Photo();
  // The picture, centred on the photo's origin.
  void setPicture(std::shared_ptr<platform::BitmapData> data);
  const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
  void reborn() override;

 private:
  std::shared_ptr<platform::Bitmap> picture_;
};

}  // namespace world::common
