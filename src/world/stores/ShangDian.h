#pragma once
// The shop: a place whose scroll window is 4070 wide; dropped things stay right of x 0. The
// plate and the cup start on the first table, the two seasoning bottles on the second.
#include <string>

#include "world/stores/SizedPlace.h"

namespace world::stores {

class ShangDian : public SizedPlace<> {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::ShangDian";
  static constexpr double MIN_X = 0;
  static constexpr double WIDTH = 4070;

  ShangDian() : SizedPlace(MIN_X, WIDTH) {}

 protected:
  void initUI() override;
};

}  // namespace world::stores
