#pragma once
// The test floor's things: a ball, a plate that breaks after a long fall, a balloon that
// rises, a duck, an apple to eat. Each is the engine's base with a kind and little else.
#include "app/Constant.h"
#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveObj.h"

namespace engine::testfloor {

class Ball : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Ball";
  Ball() { type = app::Constant::TYPE_BALL; }
};

// Shows its shards (frame 2) when a fall breaks it; a press mends it.
class Plate : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Plate";
  bool canBreakup() override { return currentFrame() == 1; }
  void breakup() override;
  void onDown(platform::Event& e) override;
};

class Balloon : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Balloon";
  Balloon() {
    type = app::Constant::TYPE_BUBBLE;
    gravity = -1;
  }
};

class Duck : public base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Duck";
};

class Apple : public base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Apple";
  Apple() { type = app::Constant::TYPE_APPLE; }
};

}  // namespace engine::testfloor
