#pragma once
// Guidance markers on the root's hint layer. Nothing in the game asks for a hint yet, so only
// the entry points the root calls exist, and they do nothing.
#include <memory>

#include "platform/core/DisplayObject.h"

namespace app::hint {

class HintController {
 public:
  static std::shared_ptr<HintController> getInstance();
  static void resetInstance();

  void init(const std::shared_ptr<platform::DisplayObjectContainer>& c) { (void)c; }
  void removeAll() {}
};

}  // namespace app::hint
