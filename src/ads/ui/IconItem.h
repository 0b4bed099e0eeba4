#pragma once
// One slot of the house-ad column: it asks for its picture only when it comes near the visible
// screen, shows a loading indicator until then, and opens its link on a tap. An entry with no
// link is an empty slot that shows nothing and loads nothing. The column does the hit test.
#include <memory>
#include <string>

#include "platform/core/BitmapData.h"
#include "platform/core/DisplayObject.h"
#include "platform/timeline/MovieClip.h"

namespace ads::ui {

class IconItem : public platform::Sprite {
 public:
  static constexpr int STATUS_WAITING = 1;
  static constexpr int STATUS_ASKED = 2;
  static constexpr const char* INDICATOR = "LoadingIndicator";

  static std::shared_ptr<IconItem> create(const std::string& url, const std::string& link);
  IconItem(std::string url, std::string link);
  std::string qualifiedName() const override { return "ui::IconItem"; }

  // The visible screen in the list's space: a waiting item whose top (y - 90) lies above its
  // bottom asks for its picture.
  void updateView(const platform::Rectangle& visible);
  void handleClick();

  const std::string& link() const { return link_; }
  const std::string& url() const { return url_; }
  int status() const { return status_; }
  platform::MovieClip* indicator() const { return indicator_.get(); }
  platform::Bitmap* picture() const { return picture_.get(); }

 private:
  void build();
  void onPicture(const std::shared_ptr<platform::BitmapData>& bmp);
  std::string url_, link_;
  int status_ = 0;
  std::shared_ptr<platform::MovieClip> indicator_;
  std::shared_ptr<platform::Bitmap> picture_;
};

}  // namespace ads::ui
