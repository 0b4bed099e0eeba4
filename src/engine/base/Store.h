#pragma once
// Base of the five places: a floor with its own scroll window, as wide as the place.
#include "engine/base/BaseFloor.h"

namespace engine::base {

class Store : public BaseFloor {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::Store";
  static constexpr double VIEW_HEIGHT = 1200;
  // Set by the place's initData.
  double viewWidth = 0;

 protected:
  void onDataReady() override { setScrollRect(platform::Rectangle{0, 0, viewWidth, VIEW_HEIGHT}); }
};

}  // namespace engine::base
