#pragma once
// The animation a prop steps itself, one frame per tick, on the frames whose first child is
// that frame's animation (the treasure boxes, the cannon, the frog's show, the projector's
// switch).
#include <memory>

#include "platform/timeline/MovieClip.h"

namespace world::common {

class SteppedAni {
 public:
  // Takes the first child of `owner` (on its current frame) from its frame 1; false when
  // that frame has no animation.
  bool start(platform::MovieClip& owner);
  // One frame on; true once the animation shows its last frame (the stepping then ends).
  bool advance();
  bool running() const { return !clip_.expired(); }
  void clear() { clip_.reset(); }
  platform::MovieClip* clip() const { return clip_.lock().get(); }

 private:
  std::weak_ptr<platform::MovieClip> clip_;
};

}  // namespace world::common
