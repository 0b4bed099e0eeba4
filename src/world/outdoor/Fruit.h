#pragma once
// Fruit to eat or to press into juice: its fruitType is the kind of juice it makes (4 unless a
// kind of fruit says otherwise).
#include "engine/base/FoodItem.h"

namespace world::outdoor {

class Fruit : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Fruit";
  static constexpr int OTHER_JUICE = 4;
  Fruit();
  int fruitType = OTHER_JUICE;
};

// The kinds with a juice of their own; the ship's apple makes the lemon's.
class Lemon : public Fruit {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Lemon";
  Lemon() { fruitType = 1; }
};

class Apple3 : public Fruit {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::Apple3";
  Apple3() { fruitType = 1; }
};

class Strawberry : public Fruit {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Strawberry";
  Strawberry() { fruitType = 2; }
};

class Orange : public Fruit {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Orange";
  Orange() { fruitType = 3; }
};

}  // namespace world::outdoor
