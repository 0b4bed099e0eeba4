#pragma once
// The house-ad poster: a full-screen picture of one of the maker's apps over a dim layer, with
// a close button and, on Android, a download sign. A tap on the sign (Android) or the picture
// (elsewhere) opens the app's store page; closing calls the pending callback and steps to the
// next poster. Nothing puts it on the screen.
#include <functional>
#include <memory>

#include "app/Payload.h"
#include "platform/core/Callback.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"

namespace ads::ui {

class ZuviAds : public platform::Sprite {
 public:
  static std::shared_ptr<ZuviAds> getInstance();
  ZuviAds();
  std::string qualifiedName() const override { return "ui::ZuviAds"; }

  // Shows the current poster; the callback (with its arguments bound in) comes on the close.
  void show(platform::Callback<> callback = {});
  void close();

  size_t row() const { return row_; }
  platform::Sprite* content() const { return content_.get(); }
  platform::Sprite* posterContainer() const { return poster_.get(); }
  platform::Sprite* closeButton() const { return closeBtn_.get(); }
  platform::Sprite* downloadSign() const { return download_.get(); }
  // The symbol the current row shows in this language.
  std::string posterSymbol() const;

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void build();
  void onAdded(platform::Event& e);
  void onResize(app::Payload&);
  void layout();
  void onClose(platform::Event& e);
  void onOpen(platform::Event& e);
  void openRow();
  std::shared_ptr<platform::Sprite> pictureButton(const char* symbol, double atX, double atY, double dx, double dy);

  std::shared_ptr<platform::Shape> dim_;
  std::shared_ptr<platform::Sprite> content_, poster_, closeBtn_, download_;
  size_t row_ = 0;
  platform::Callback<> pending_;
  bool following_ = false;
  double centredY_ = 0;
};

}  // namespace ads::ui
