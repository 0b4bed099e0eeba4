/*
 * Hears food moves from construction on and eats what passes the checks.
 */
#include "engine/testfloor/Mouth.h"

#include "app/GameData.h"
#include "engine/base/FoodItem.h"

namespace engine::testfloor {

Mouth::Mouth() { app::GameData::foodListener.addListener(&Mouth::onFoodMove, this); }

void Mouth::onFoodMove(app::Payload& p) {
  auto food = p.object<base::FoodItem>("obj");
  if (!food || !stage() || !visible()) return;
  auto r = food->getValidRect(nullptr);
  platform::Point centre{r.x + r.width / 2, r.y + r.height / 2};
  // Both points are in stage coordinates; an offset of (36, 48) is exactly 60 and still within
  // reach.
  if (platform::Point::distance(centre, localToGlobal({0, 0})) > REACH) return;
  if (!food->canEat()) return;
  food->doEat();
  ++eaten_;
}

}  // namespace engine::testfloor
