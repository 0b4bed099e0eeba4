#pragma once
// An animation that a prop shows as the first child of one of its frames and steps itself,
// one frame per tick of the frame clock, instead of letting the timeline play it.
#include <memory>

#include "platform/timeline/MovieClip.h"

namespace world::common {

// The current frame's first child when it is a clip, stopped on its frame 1; null otherwise.
inline std::shared_ptr<platform::MovieClip> startSteppedAnimation(platform::MovieClip& owner) {
  auto* first = owner.numChildren() > 0 ? dynamic_cast<platform::MovieClip*>(owner.getChildAt(0)) : nullptr;
  if (!first) return nullptr;
  auto ani = std::static_pointer_cast<platform::MovieClip>(first->self());
  ani->gotoAndStop(1);
  return ani;
}

// One step on; true once the animation shows its last frame.
inline bool stepAnimation(platform::MovieClip& ani) {
  ani.nextFrame();
  return ani.currentFrame() >= ani.totalFrames();
}

}  // namespace world::common
