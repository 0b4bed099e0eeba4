#pragma once
// The pirate ship: a place with a strip background and a sun-and-moon switcher.
#include <string>

#include "world/haidaochuan/HaidaochuanClasses.h"
#include "world/stores/SizedPlace.h"
#include "world/stores/StripStore.h"

namespace world::stores {

class HaiDaoChuan : public SizedPlace<StripStore> {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::HaiDaoChuan";
  static constexpr double MIN_X = 230;
  static constexpr double WIDTH = 3445;
  static constexpr double ART_WIDTH = 3600;
  static constexpr double SWITCHER_WIDTH = 3138;
  static constexpr double SWITCHER_MARGIN = 1000;
  static constexpr double MAX_X = 3138;

  HaiDaoChuan() : SizedPlace(MIN_X, WIDTH) {}

 protected:
  void initUI() override {
    StripStore::initUI();
    // Things dropped at the ship's right end stop short of its bow.
    maxX = MAX_X;
    if (container) world::haidaochuan::setUpShip(*container);
    buildStrips();
  }
  double artWidth() const override { return ART_WIDTH; }
  double switcherWidth() const override { return SWITCHER_WIDTH; }
  double switcherMargin() const override { return SWITCHER_MARGIN; }
};

}  // namespace world::stores
