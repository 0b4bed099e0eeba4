#pragma once
// The shaved-ice prize that every third coconut brings: a treat a character eats like any
// food, which vanishes for good once eaten or thrown away.
#include "engine/base/FoodItem.h"

namespace world::common {

class MagicBaoBing : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.caidan::MagicBaoBing";
  double bottomTopOffset() const override { return 0; }
  // Leaves the scene and stops answering presses.
  void reborn() override;
};

}  // namespace world::common
