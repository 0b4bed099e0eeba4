#include "app/hint/HintController.h"

namespace app::hint {

static std::shared_ptr<HintController>& slot() {
  static std::shared_ptr<HintController> s;
  return s;
}

std::shared_ptr<HintController> HintController::getInstance() {
  if (!slot()) slot() = std::make_shared<HintController>();
  return slot();
}

void HintController::resetInstance() { slot().reset(); }

}  // namespace app::hint
