#pragma once
// Under water everything floats: the seabed's catch-all target takes whatever no fixture took,
// keeps it inside the band from y 225 to 1080 and across the seabed's width, sorts it into
// depth among the things it holds and lets it bob there. The seabed's fixtures lie inside it,
// so the statue and the treasure wheel are always offered a drop before it takes one; and it
// sorts itself behind anything else in the seabed, so no depth sort puts it in front of them.
#include "engine/base/DropContainer.h"

namespace world::haidi {

class FloatContainer : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::FloatContainer";
  static constexpr double TOP = 225, BOTTOM = 1080, WIDTH = 4206;

  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override {
    (void)item;
    return true;
  }
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;
  // The push that brings a valid rectangle inside the band.
  static platform::Point settle(const platform::Rectangle& r);
};

}  // namespace world::haidi
