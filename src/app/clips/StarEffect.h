#pragma once
// The library's star effect: it ends its own life at frame 48.
#include "platform/timeline/MovieClip.h"

namespace app::clips {

class StarEffect : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "TPL_STAR_EFFECT1";
  static constexpr int END_FRAME = 48;
  void constructed() override {
    addFrameScript(END_FRAME, [this] {
      stop();
      if (parent()) parent()->removeChild(this);
    });
  }
};

}  // namespace app::clips
