/*
 * Steps the owner's first child by hand and holds it only weakly, so a clip freed in the meantime
 * just ends the run: advance then returns false, not true.
 */
#include "world/common/SteppedAni.h"

namespace world::common {

bool SteppedAni::start(platform::MovieClip& owner) {
  clip_.reset();
  auto* first = owner.numChildren() > 0 ? dynamic_cast<platform::MovieClip*>(owner.getChildAt(0)) : nullptr;
  if (!first) return false;
  auto c = std::static_pointer_cast<platform::MovieClip>(first->self());
  c->gotoAndStop(1);
  clip_ = c;
  return true;
}

bool SteppedAni::advance() {
  auto c = clip_.lock();
  if (!c) return false;
  // With 3 frames, the first advance shows 2 and returns false, the second shows 3 and returns
  // true.
  if (c->currentFrame() < c->totalFrames()) c->gotoAndStop(c->currentFrame() + 1);
  if (c->currentFrame() < c->totalFrames()) return false;
  clip_.reset();
  return true;
}

}  // namespace world::common
