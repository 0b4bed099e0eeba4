#pragma once
// What the shop sells: two cakes (one kind, two looks), the main dishes on the front shelf and
// the souvenirs; the cakes and souvenirs are also what an empty gift box gives.
#include "app/Constant.h"
#include "engine/base/FoodItem.h"

namespace world::shangdian {

class Cake : public engine::base::FoodItem {
 public:
  Cake() { type = app::Constant::TYPE_CAKE1; }
};

}  // namespace world::shangdian
