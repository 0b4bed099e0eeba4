#pragma once
// The frog's golden ball: a toy made while playing, so it is gone when used up instead of
// coming back.
#include "engine/base/InteractiveObj.h"

namespace world::kejiguan {

class GoldenBall : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::GoldenBall";
  void reborn() override {
    auto keep = self();
    reset();
    if (auto* p = parent()) p->removeChild(this);
    destroy();
  }
};

}  // namespace world::kejiguan
