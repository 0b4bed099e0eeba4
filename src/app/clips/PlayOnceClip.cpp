#include "app/clips/PlayOnceClip.h"

namespace app::clips {

void PlayOnceClip::constructed() { addFrameScript(endFrame(), [this] { onEnd(); }); }

void PlayOnceClip::onEnd() {
  stop();
  if (auto* p = dynamic_cast<platform::MovieClip*>(parent())) {
    auto keep = p->weak_from_this().lock();
    p->gotoAndStop(1);
  }
}

}  // namespace app::clips
