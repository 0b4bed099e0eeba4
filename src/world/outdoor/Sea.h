#pragma once
// The sea at the right end of the beach: it takes swim rings anywhere, surfboards and sail
// boards on the water side of the shore line, and characters on its pier. A sail board that
// reaches the water becomes a surfboard of its art (the first one brings the sea medal).
// Whatever it takes settles inside the water, and the ship at its pier is searched first.
#include <vector>

#include "engine/base/DropContainer.h"
#include "engine/ui/Wave.h"
#include "engine/vo/LineVo.h"

namespace engine::base {
class InteractiveObj;
}

namespace world::outdoor {

// The water and shore behind everything the sea holds: it follows day and night like a wave and
// always sorts to the back.
class SeaBackdrop : public engine::ui::Wave {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::SeaBackdrop";
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject*) const override {
    return platform::Rectangle{0, -1e9, 0, 0};
  }
};

class Sea : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Sea";
  static constexpr const char* HUA_BAN_CLASS = "ui.shiwai::HuaBan";
  // Characters are taken on the pier: right of PIER_LEFT and above PIER_TOP.
  static constexpr double PIER_LEFT = 2836;
  static constexpr double PIER_TOP = -57;
  // Where floating things settle.
  static constexpr double WATER_TOP = -300;
  static constexpr double WATER_BOTTOM = 524;
  static constexpr double FAR_LEFT = -1517;
  static constexpr double FAR_LINE = -138;
  // The sandbar in front: nothing floats below its top edge between its ends.
  static constexpr double BAR_LEFT = 229;
  static constexpr double BAR_RIGHT = 1186;
  static constexpr double BAR_TOP = 66;

  Sea();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

  // The shore line's x at a height; water lies right of it.
  double shoreX(double y) const { return shore_.getX(y); }
  // The pier's height at an x within its ends (NaN outside).
  double pierY(double x) const;
  // The move that settles a floating thing whose valid rectangle in the sea is r.
  platform::Point floatOffset(const platform::Rectangle& r) const;
  // The move that puts a character dropped at a point onto the pier.
  platform::Point pierOffset(platform::Point at) const;

 private:
  engine::vo::LineVo shore_;
  std::vector<engine::vo::LineVo> pier_;
  bool onWaterSide(const engine::base::InteractiveObj& obj) const;
};

}  // namespace world::outdoor
