#pragma once
// An animation that a parent clip shows on one of its frames: at its end frame it stops and
// sends the parent back to frame 1, where the parent stops (a tapped prop returns to rest).
#include "platform/timeline/MovieClip.h"

namespace app::clips {

class PlayOnceClip : public platform::MovieClip {
 public:
  // 0 means the clip's last frame.
  explicit PlayOnceClip(int endFrame = 0) : endFrame_(endFrame) {}
  void constructed() override;
  int endFrame() const { return endFrame_ > 0 ? endFrame_ : totalFrames(); }

 private:
  void onEnd();
  int endFrame_;
};

}  // namespace app::clips
