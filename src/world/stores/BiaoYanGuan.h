#pragma once
// The show hall: a place whose scroll window is 4234 wide; dropped things stay right of x 90.
#include <string>

#include "world/stores/SizedPlace.h"

namespace world::stores {

class BiaoYanGuan : public SizedPlace<> {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::BiaoYanGuan";
  static constexpr double MIN_X = 90;
  static constexpr double WIDTH = 4234;

  BiaoYanGuan() : SizedPlace(MIN_X, WIDTH) {}
};

}  // namespace world::stores
