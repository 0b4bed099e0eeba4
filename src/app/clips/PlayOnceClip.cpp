/*
 * Ends one-shot animations through a script set on their last frame to play.
 */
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

void playOnceAndRemove(const std::shared_ptr<platform::MovieClip>& clip) {
  if (!clip) return;
  // The clip stores this script, so a strong pointer captured in it would make the clip hold
  // itself and never be freed.
  std::weak_ptr<platform::MovieClip> weak = clip;
  auto done = [weak] {
    auto a = weak.lock();
    if (!a) return;
    a->stop();
    if (a->parent()) a->parent()->removeChild(a.get());
  };
  if (clip->totalFrames() <= 1) {
    done();
    return;
  }
  clip->addFrameScript(clip->totalFrames(), done);
  clip->gotoAndPlay(1);
}

}  // namespace app::clips
