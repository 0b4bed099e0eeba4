#pragma once
// A wearable hat. Its id is the frame that a character's hat art shows while it is worn.
#include <optional>

#include "engine/base/InteractiveObj.h"

namespace engine::hats {

class Hat : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.hats::Hat";
  // The prefix of the starting hats, followed by the skin.
  static constexpr const char* CLASS_PREFIX = "ui.hats::Hat";
  Hat();
  // The subclass's id, or else the last character of the class's name read as a number
  // (worked out at the first read and kept).
  int hatId() const;

 protected:
  explicit Hat(int id);

 private:
  int ownId_ = 0;
  mutable std::optional<int> id_;
};

// The last character of a name read as a number, 0 when it is no digit.
int lastDigitOf(const std::string& name);

}  // namespace engine::hats
