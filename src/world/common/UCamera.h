#pragma once
// The camera: its small screen shows a fixed part of its scene live, and a tap takes a
// picture: the flash lights up and fades, and a printed photo of the screen slides out of the
// slot. The next picture pushes a photo still lying in the slot out onto the floor; the third
// picture earns the photography medal. Dropped things are never taken: they fall on.
#include <memory>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "engine/base/TapRecord.h"
#include "platform/core/BitmapData.h"

namespace world::common {

class Photo;

class UCamera : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.common::UCamera";
  static constexpr int PREVIEW_W = 132;
  static constexpr int PREVIEW_H = 80;
  static constexpr double PREVIEW_X = -71, PREVIEW_Y = -87;
  static constexpr double SLOT_X = -254, SLOT_Y = -98;
  static constexpr double SLOT_W = 154, SLOT_H = 104;
  static constexpr double PHOTO_X = 77, PHOTO_Y = 52;
  static constexpr double PUSH_OUT = 10;
  static constexpr double FLASH_TIME = 0.3;
  static constexpr double SLIDE_TIME = 0.5;
  static constexpr int MEDAL_PHOTOS = 3;
  // What the screen shows, in the coordinates of the camera's parent's parent.
  static constexpr double VIEW_X = 371, VIEW_Y = 26, VIEW_W = 580, VIEW_H = 352;

  UCamera();
  void constructed() override;

  engine::IDropHandler* findHandler(const engine::vo::TouchedPointItem& item,
                                    engine::IDropHandler* lastHandler = nullptr) override;
  void handleEnter(engine::vo::TouchedPointItem& item) override { DropContainer::handleEnter(item); }

  // Flash, print and slide out; false while a picture is still being made.
  bool takePicture();
  // Draws the framed part of the scene over the screen.
  void drawPreview();

  const std::shared_ptr<platform::BitmapData>& previewData() const { return previewData_; }
  const std::shared_ptr<platform::Bitmap>& preview() const { return preview_; }
  const std::shared_ptr<platform::Sprite>& slot() const { return slot_; }
  int photoCount() const { return photoCount_; }
  bool busy() const { return busy_; }

 private:
  void onDown(platform::Event& e);
  void onUp(platform::Event& e);
  void onAdded(platform::Event& e);
  void onRemoved(platform::Event& e);
  void onTick(app::Payload& tick);
  void pushOut();
  void flashDone();
  void slideDone();
  void setSlotInput(bool on);
  void applySlotWindow();

  std::shared_ptr<platform::BitmapData> previewData_;
  std::shared_ptr<platform::Bitmap> preview_;
  std::shared_ptr<platform::Sprite> slot_;
  std::shared_ptr<platform::ValueObject> slide_;
  platform::DisplayObject* light_ = nullptr;
  engine::base::TapRecord tap_;
  int photoCount_ = 0;
  bool busy_ = false;
  bool ticking_ = false;
};

}  // namespace world::common
