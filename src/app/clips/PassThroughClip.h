#pragma once
// Decorative art that lets presses through to what lies below it.
#include "platform/timeline/MovieClip.h"

namespace app::clips {

class PassThroughClip : public platform::MovieClip {
 public:
  void constructed() override {
    addFrameScript(1, [this] {
      mouseEnabled = false;
      mouseChildren = false;
    });
  }
};

}  // namespace app::clips
