#pragma once
// A grill skewer. basketInfo is its slot in the skewer basket (position and rotation), which
// the base skewer does not have.
#include <optional>

#include "engine/base/FoodItem.h"

namespace world::outdoor {

struct BasketSlot {
  double x = 0, y = 0, rotation = 0;
};

class ShaoKaoFood : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKaoFood";
  std::optional<BasketSlot> basketInfo;
};

class ShaoKao1 : public ShaoKaoFood {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKao1";
  ShaoKao1() { basketInfo = BasketSlot{-34, -18, 85}; }
};

class ShaoKao2 : public ShaoKaoFood {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKao2";
  ShaoKao2() { basketInfo = BasketSlot{-53, 1, 44}; }
};

class ShaoKao3 : public ShaoKaoFood {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKao3";
  ShaoKao3() { basketInfo = BasketSlot{25, -19, 92}; }
};

class ShaoKao4 : public ShaoKaoFood {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKao4";
  ShaoKao4() { basketInfo = BasketSlot{78, -16, 104}; }
};

}  // namespace world::outdoor
