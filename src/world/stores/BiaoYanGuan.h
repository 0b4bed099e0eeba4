#pragma once
// The show hall: a place whose scroll window is 4234 wide; dropped things stay right of x 90.
#include <string>

#include "engine/base/Store.h"

namespace world::stores {

class BiaoYanGuan : public engine::base::Store {
 public:
  static constexpr const char* CLASS_NAME = "ui.stores::BiaoYanGuan";
  static constexpr double MIN_X = 90;
  static constexpr double WIDTH = 4234;

 protected:
  void initData() override {
    Store::initData();
    minX = MIN_X;
    viewWidth = WIDTH;
  }
};

}  // namespace world::stores
