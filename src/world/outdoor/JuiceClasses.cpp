/*
 * Ties the art library's class names to C++ classes, so that the registry can build the right
 * object from a name alone. FruitStore::createJucie depends on this: it puts a juice's name
 * together at run time and asks the registry for it.
 */
#include "world/outdoor/JuiceClasses.h"

#include <string>

#include "world/outdoor/Fruit.h"
#include "world/outdoor/FruitStore.h"
#include "world/outdoor/Juice.h"
#include "world/outdoor/JuiceColour.h"
#include "world/outdoor/JuiceMachine.h"
#include "world/outdoor/ShaoKaoFood.h"
#include "world/outdoor/ShaoKaoLu.h"

namespace world::outdoor {

void registerJuiceClasses(platform::ClassRegistry& r) {
  r.add<FruitStore>(FruitStore::CLASS_NAME);
  r.add<JuiceMachine>(JuiceMachine::CLASS_NAME);
  r.add<JuiceColour>(JuiceColour::CLASS_NAME);
  r.add<ShaoKaoLu>(ShaoKaoLu::CLASS_NAME);
  r.add<Fruit>(Fruit::CLASS_NAME);
  r.add<Lemon>(Lemon::CLASS_NAME);
  r.add<Apple3>(Apple3::CLASS_NAME);
  r.add<Strawberry>(Strawberry::CLASS_NAME);
  r.add<Orange>(Orange::CLASS_NAME);
  // A fruit of no particular kind: its juice is the fourth.
  r.add<Fruit>("ui.shiwai::Banana");
  r.add<Juice>(Juice::CLASS_NAME);
  // Kinds 1 to 4 match the range createJucie clamps to; a kind left out here would end in its log
  // line instead of a bottle.
  for (int n = 1; n <= 4; ++n) r.add<Juice>(std::string(Juice::KIND_PREFIX) + std::to_string(n));
  r.add<ShaoKaoFood>(ShaoKaoFood::CLASS_NAME);
  r.add<ShaoKao1>(ShaoKao1::CLASS_NAME);
  r.add<ShaoKao2>(ShaoKao2::CLASS_NAME);
  r.add<ShaoKao3>(ShaoKao3::CLASS_NAME);
  r.add<ShaoKao4>(ShaoKao4::CLASS_NAME);
}

}  // namespace world::outdoor
