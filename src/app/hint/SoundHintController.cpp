#include "app/hint/SoundHintController.h"

namespace app::hint {

static std::shared_ptr<SoundHintController>& slot() {
  static std::shared_ptr<SoundHintController> s;
  return s;
}

std::shared_ptr<SoundHintController> SoundHintController::getInstance() {
  if (!slot()) slot() = std::make_shared<SoundHintController>();
  return slot();
}

void SoundHintController::resetInstance() { slot().reset(); }

}  // namespace app::hint
