#pragma once
// A place's two sizes, set once its base has read its data: the width of its scroll window
// and the x that things dropped in it stay right of.
#include "engine/base/Store.h"

namespace world::stores {

template <class Base = engine::base::Store>
class SizedPlace : public Base {
 protected:
  SizedPlace(double minX, double width) : minX_(minX), width_(width) {}
  void initData() override {
    Base::initData();
    this->minX = minX_;
    this->viewWidth = width_;
  }

 private:
  double minX_, width_;
};

}  // namespace world::stores
