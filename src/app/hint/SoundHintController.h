#pragma once
// The spoken idle hint. Nothing in the game registers one yet, so only the entry points the
// root calls exist, and they do nothing.
#include <memory>

#include "platform/core/Stage.h"

namespace app::hint {

class SoundHintController {
 public:
  static std::shared_ptr<SoundHintController> getInstance();
  static void resetInstance();

  void init(platform::Stage* stage) { (void)stage; }
  void reactive() {}
  void clear() {}
};

}  // namespace app::hint
