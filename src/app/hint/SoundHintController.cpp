#include "app/hint/SoundHintController.h"

namespace app::hint {

static std::shared_ptr<SoundHintController>& slot() {
  // Never destroyed: nothing of the app may be torn down after the platform at exit.
  static auto* s = new std::shared_ptr<SoundHintController>();
  return *s;
}

std::shared_ptr<SoundHintController> SoundHintController::getInstance() {
  if (!slot()) slot() = std::make_shared<SoundHintController>();
  return slot();
}

void SoundHintController::resetInstance() { slot().reset(); }

}  // namespace app::hint
