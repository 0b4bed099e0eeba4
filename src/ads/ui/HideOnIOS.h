#pragma once
// An overlay decoration that hides itself on iOS, on its first frame, and stays visible
// elsewhere.
#include "platform/timeline/MovieClip.h"

namespace ads::ui {

class HideOnIOS : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::HideOnIOS";
  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

 private:
  void hide();
  void onAdded(platform::Event& e);
};

}  // namespace ads::ui
