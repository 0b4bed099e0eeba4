/*
 * Pairs each press with its release through the tap record and flips the lamp's frame when the two
 * make a tap.
 */
#include "engine/base/BaseLamp.h"

#include "app/MouseTouch.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/PointerEvent.h"

namespace engine::base {

BaseLamp::BaseLamp() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &BaseLamp::onDown));
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP,
                                    platform::EventListener(this, &BaseLamp::onStop));
}

void BaseLamp::constructed() {
  // Holds the timeline still, so the frame changes only through a tap.
  stop();
  if (auto* lamp = getChildByName("lamp")) {
    // The child takes no pointer events itself; it only lends its shape as the hit area.
    lamp->mouseEnabled = false;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(lamp)) c->mouseChildren = false;
    hitArea = lamp->self();
  }
}

void BaseLamp::onDown(platform::Event& e) { tap.press(e); }

void BaseLamp::onStop(platform::Event& e) {
  if (!tap.isTap(e)) return;
  app::sound::SoundCtrller::getInstance()->showFx("FX_LAMP");
  // 3 - 1 gives 2 and 3 - 2 gives 1, so each tap swaps the two frames.
  gotoAndStop(3 - currentFrame());
}

}  // namespace engine::base
