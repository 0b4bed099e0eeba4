#pragma once
// Wearable glasses. Its id is the frame that a character's glasses art shows while worn.
#include <optional>

#include "engine/base/InteractiveObj.h"

namespace engine::hats {

class Glass : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.hats::Glass";
  Glass();
  // The subclass's id, or the last character of the class's name read as a number.
  int glassId() const;

 protected:
  int ownId_ = 0;

 private:
  mutable std::optional<int> id_;
};

// The glasses of the scene art. Drop tests measure it by a fixed rectangle, whatever its art.
class Glass1 : public Glass {
 public:
  static constexpr const char* CLASS_NAME = "ui.hats::Glass1";
  static constexpr double RECT_X = -89, RECT_Y = -25, RECT_W = 167, RECT_H = 75;
  platform::Rectangle getValidRect(const platform::DisplayObject* space) const override;
};

}  // namespace engine::hats
