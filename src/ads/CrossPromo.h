#pragma once
// The button overlay above the activity slot and the hint layer: a title mode and a game mode,
// and a back button for places. Created hidden; its buttons come with its own issue.
#include <memory>

#include "platform/timeline/MovieClip.h"

namespace ads {

class CrossPromo : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::CrossPromo";
  static std::shared_ptr<CrossPromo> getInstance();
  void constructed() override { visible = false; }
  std::string qualifiedName() const override { return CLASS_NAME; }

  void setAsGame(bool b) { isGame_ = b; }
  bool isGame() const { return isGame_; }
  // false shows the back button, true hides it.
  void showBack(bool hide) { backShown_ = !hide; }
  bool backShown() const { return backShown_; }

 private:
  bool isGame_ = false;
  bool backShown_ = false;
};

}  // namespace ads
