#pragma once
// The science hall: a place whose scroll window is 4818 wide; dropped things stay right of x 1098.
#include <string>

#include "engine/base/Store.h"

namespace world::stores {

class KeJiGuan : public engine::base::Store {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::KeJiGuan";
  static constexpr double MIN_X = 1098;
  static constexpr double WIDTH = 4818;

 protected:
  void initData() override {
    Store::initData();
    minX = MIN_X;
    viewWidth = WIDTH;
  }
};

}  // namespace world::stores
