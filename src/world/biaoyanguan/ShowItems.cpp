/*
 * Switches a ball's water child with its state: a SELECTED action hides it and an InWater action
 * shows it.
 */
#include "world/biaoyanguan/ShowItems.h"

namespace world::biaoyanguan {

void Ball::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  auto* water = getChildByName("water");
  if (!water) return;
  if (word == "SELECTED") water->setVisible(false);
  else if (word == "InWater") water->setVisible(true);
}

}  // namespace world::biaoyanguan
