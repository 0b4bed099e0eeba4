/*
 * Picks a clip's frame from a number on an ancestor: the script on frame 1 climbs depth_ parents,
 * reads field_, rounds it and goes there. With no such ancestor or field, or a value that is not
 * finite, the frame stays.
 */
#include "world/common/TypeFrameClip.h"

#include <cmath>

#include "app/Log.h"

namespace world::common {

void TypeFrameClip::constructed() {
  stop();
  addFrameScript(1, [this] { showChoice(); });
}

void TypeFrameClip::showChoice() {
  stop();
  const platform::DisplayObject* a = this;
  for (int i = 0; i < depth_ && a; ++i) a = a->parent();
  double v = 0;
  if (!a || !a->getNumber(field_, v) || !std::isfinite(v)) {
    app::log(this, "no", field_, "above the picture; it stays on its frame");
    return;
  }
  // Halves round away from zero: 2.5 gives frame 3.
  int f = int(std::lround(v));
  if (f != currentFrame()) gotoAndStop(f);
}

platform::MovieClip* treasurePicture(const platform::DisplayObjectContainer& box) {
  auto* c2 = box.child<platform::DisplayObjectContainer>("c2");
  return c2 ? c2->child<platform::MovieClip>("c") : nullptr;
}

}  // namespace world::common
