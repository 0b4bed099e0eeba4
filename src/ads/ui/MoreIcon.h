#pragma once
// The badge drawn over each house-ad icon off iOS: one shared picture for all badges; badges
// made before it arrives wait for it.
#include <memory>
#include <vector>

#include "platform/core/BitmapData.h"
#include "platform/core/DisplayObject.h"

namespace ads::ui {

class MoreIcon : public platform::Sprite {
 public:
  static std::shared_ptr<MoreIcon> create();
  MoreIcon();
  std::string qualifiedName() const override { return "ui::MoreIcon"; }

  // The shared picture has arrived: every waiting badge draws it.
  static void onIconLoaded(const std::shared_ptr<platform::BitmapData>& bmp);
  static const std::shared_ptr<platform::BitmapData>& picture();
  static size_t waiting();
  static void reset();

  bool drawn() const { return numChildren() > 0; }

 private:
  void draw(const std::shared_ptr<platform::BitmapData>& bmp);
};

}  // namespace ads::ui
