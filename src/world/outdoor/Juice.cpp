#include "world/outdoor/Juice.h"

namespace world::outdoor {

bool Juice::isStandBottle() const { return name == "juice1" || name == "juice2" || name == "juice3"; }

void Juice::reborn() {
  if (isStandBottle()) {
    FoodItem::reborn();
    return;
  }
  auto keep = self();  // the parent may hold the last reference
  reset();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
}

}  // namespace world::outdoor
