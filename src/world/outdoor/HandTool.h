#pragma once
// A toy a character holds by its grip (the art's child "holder"): the spade and the windmill
// lying on the beach.
#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"

namespace world::outdoor {

class HandTool : public engine::base::InteractiveObj {
 public:
  HandTool() { type = app::Constant::TYPE_OBJ_IN_HAND; }
};

}  // namespace world::outdoor
