/*
 * Runs the base reaction first, then passes each "DragMove" on to the food listeners with itself
 * as "obj".
 */
#include "engine/base/FoodItem.h"

#include "app/GameData.h"

namespace engine::base {

void FoodItem::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  if (actionType(action) == "DragMove") {
    auto p = app::makePayload();
    p->setObject("obj", sharedAs<platform::Object>());
    app::GameData::foodListener.notify(p);
  }
}

}  // namespace engine::base
