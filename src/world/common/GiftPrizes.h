#pragma once
// Stand-ins for the shop's souvenirs and cakes that an empty gift box gives, registered only
// where the shop has not registered its own classes under those names.
#include "app/Constant.h"
#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveObj.h"

namespace world::common {

class GiftSouvenir : public engine::base::InteractiveObj {};

class GiftCake : public engine::base::FoodItem {
 public:
  // Both cakes share one kind; they differ only in their art.
  GiftCake() { type = app::Constant::TYPE_CAKE1; }
};

}  // namespace world::common
