#pragma once
// A magic stone: an ordinary draggable object of its own kind that fits one socket of the
// treasure wheel. Nothing uses it up, so it never goes back to a birth place.
#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"

namespace world::quest {

class MagicStone : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_PREFIX = "ui.stone::MagicStone";
  static constexpr int STONES = 5;
  explicit MagicStone(int n = 1) : stoneType(n) { type = app::Constant::TYPE_MAGIC_STONE; }
  int stoneType;
  void reborn() override {}
};

template <int N>
class MagicStoneN : public MagicStone {
 public:
  MagicStoneN() : MagicStone(N) {}
};

}  // namespace world::quest
