#pragma once
// The turtle that lives in the science hall's water: its ripple shows while it is in the water
// and hides while it is held. It is measured by a fixed box, whatever its art covers.
#include "engine/base/InteractiveObj.h"

namespace world::kejiguan {

class Turtle : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::Turtle";
  static constexpr double LEFT = -79, TOP = -60, WIDTH = 155, HEIGHT = 101;

  void constructed() override;
  void doAction(const platform::Value& action) override;
  platform::Rectangle getValidRect(const platform::DisplayObject* space) const override;
};

}  // namespace world::kejiguan
