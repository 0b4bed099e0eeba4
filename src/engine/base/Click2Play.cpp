/*
 * Press and release are both heard on the prop: the press is recorded in tap, and a release that
 * tap does not count as a tap ends there, without sound or reaction.
 */
#include "engine/base/Click2Play.h"

#include "app/MouseTouch.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/PointerEvent.h"

namespace engine::base {

Click2Play::Click2Play() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &Click2Play::onDown));
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP,
                                    platform::EventListener(this, &Click2Play::onStop));
}

void Click2Play::constructed() { stop(); }

void Click2Play::onDown(platform::Event& e) { tap.press(e); }

void Click2Play::onStop(platform::Event& e) {
  if (!tap.isTap(e)) return;
  app::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
  handleClick();
}

void Click2Play::handleClick() {
  // On a later frame the tap changes nothing, so a running reaction is not restarted.
  if (currentFrame() == 1) gotoAndStop(2);
}

}  // namespace engine::base
