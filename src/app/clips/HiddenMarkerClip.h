#pragma once
// A marker placed in the art for code to read; it is never seen.
#include "platform/timeline/MovieClip.h"

namespace app::clips {

class HiddenMarkerClip : public platform::MovieClip {
 public:
  void constructed() override {
    addFrameScript(1, [this] { setVisible(false); });
  }
};

}  // namespace app::clips
