#pragma once
// A bottle of juice. The three bottles standing on the stand from the start come home when used
// up; a juice the machine made is gone instead.
#include "engine/base/FoodItem.h"

namespace world::outdoor {

class Juice : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Juice";
  // The library name of juice kind n is this followed by n.
  static constexpr const char* KIND_PREFIX = "ui.shiwai::Juice";

  void reborn() override;
  // One of the stand's own bottles, by instance name.
  bool isStandBottle() const;
};

}  // namespace world::outdoor
