#include "app/hint/HintController.h"

namespace app::hint {

static std::shared_ptr<HintController>& slot() {
  // Never destroyed: nothing of the app may be torn down after the platform at exit.
  static auto* s = new std::shared_ptr<HintController>();
  return *s;
}

std::shared_ptr<HintController> HintController::getInstance() {
  if (!slot()) slot() = std::make_shared<HintController>();
  return slot();
}

void HintController::resetInstance() { slot().reset(); }

}  // namespace app::hint
