#pragma once
// The science hall: a place whose scroll window is 4818 wide; dropped things stay right of x 1098.
#include <string>

#include "world/stores/SizedPlace.h"

namespace world::stores {

class KeJiGuan : public SizedPlace<> {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::KeJiGuan";
  static constexpr double MIN_X = 1098;
  static constexpr double WIDTH = 4818;

  KeJiGuan() : SizedPlace(MIN_X, WIDTH) {}
};

}  // namespace world::stores
