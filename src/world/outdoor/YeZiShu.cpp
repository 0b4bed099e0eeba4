/*
 * Steps a palm's drop animation by hand from the global ticker. A click on frame 1 goes to frame 2
 * and subscribes; each tick on stage advances the clip until its last frame, when the palm
 * unsubscribes and returns to frame 1, ready for the next click.
 */
#include "world/outdoor/YeZiShu.h"

#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"

namespace world::outdoor {

void YeZiShu::handleClick() {
  if (currentFrame() != 1) return;
  gotoAndStop(2);
  auto* first = numChildren() > 0 ? dynamic_cast<platform::MovieClip*>(getChildAt(0)) : nullptr;
  if (!first) {
    app::log(this, "frame 2 has no drop animation");
    gotoAndStop(1);
    return;
  }
  curAni = std::static_pointer_cast<platform::MovieClip>(first->self());
  curAni->stop();
  app::Ticker::getInstance()->addListener(&YeZiShu::onTick, this);
}

void YeZiShu::onTick(app::Payload&) {
  if (!isOnStage() || !curAni) return;
  // Listeners of the drop event run inside this call, so the palm holds itself until its members
  // are no longer needed.
  auto keep = self();
  curAni->nextFrame();
  int f = curAni->currentFrame();
  if (f == DROP_FRAME) {
    app::sound::SoundCtrller::getInstance()->showFx("FX_YE_ZI_DROPPED");
    auto data = app::makePayload();
    data->setPoint("pt", curAni->localToGlobal(localPt));
    app::ExEvent drop("YeZiDrop", data, true);
    dispatchEvent(drop);
  }
  if (f >= curAni->totalFrames()) {
    curAni.reset();
    app::Ticker::getInstance()->removeListener(&YeZiShu::onTick, this);
    gotoAndStop(1);
  }
}

}  // namespace world::outdoor
