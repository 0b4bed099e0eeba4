#include "world/outdoor/Fruit.h"

#include "app/Constant.h"

namespace world::outdoor {

// Gives every fruit the type that the fruit crate accepts.
Fruit::Fruit() { type = app::Constant::TYPE_FRUIT; }

}  // namespace world::outdoor
