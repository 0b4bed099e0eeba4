#pragma once
// An overlay decoration that hides itself on iOS and stays visible elsewhere.
#include "app/GameData.h"
#include "platform/timeline/MovieClip.h"

namespace ads::ui {

class HideOnIOS : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::HideOnIOS";
  void constructed() override {
    stop();
    if (app::GameData::isIOS()) visible = false;
  }
  std::string qualifiedName() const override { return CLASS_NAME; }
};

}  // namespace ads::ui
