/*
 * Supplies this place's measurements to two bases: SizedPlace applies the left limit and scroll
 * width in initData, while StripStore asks the three overrides for the art and switcher sizes.
 * initUI runs the base set-up first, because buildStrips looks up children by name.
 */
#pragma once
// The seabed: a place with a strip background and a sun-and-moon switcher.
#include <string>

#include "world/stores/SizedPlace.h"
#include "world/stores/StripStore.h"

namespace world::stores {

class HaiDi : public SizedPlace<StripStore> {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::HaiDi";
  static constexpr double MIN_X = 0;
  static constexpr double WIDTH = 4206;
  static constexpr double ART_WIDTH = 4210;
  static constexpr double SWITCHER_WIDTH = 4206;
  static constexpr double SWITCHER_MARGIN = 2500;

  HaiDi() : SizedPlace(MIN_X, WIDTH) {}

 protected:
  void initUI() override {
    StripStore::initUI();
    buildStrips();
  }
  double artWidth() const override { return ART_WIDTH; }
  double switcherWidth() const override { return SWITCHER_WIDTH; }
  double switcherMargin() const override { return SWITCHER_MARGIN; }
};

}  // namespace world::stores
