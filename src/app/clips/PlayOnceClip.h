#pragma once
// An animation that a parent clip shows on one of its frames: at its end frame it stops and
// sends the parent back to frame 1, where the parent stops (a tapped prop returns to rest).
#include <memory>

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

// Plays a clip from frame 1 and takes it off its parent at its last frame (at once when it has
// only one frame): the one-shot animations that objects show over themselves.
void playOnceAndRemove(const std::shared_ptr<platform::MovieClip>& clip);

}  // namespace app::clips
