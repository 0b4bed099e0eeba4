/*
 * Tells a tap from a hold or a drag by comparing the release with the stored press, then flips
 * isLightOn, announces it and plays the matching frames. The bubbling Lamp event carries the
 * instance name, so a listener can tell lamps apart.
 */
#include "world/outdoor/LuDeng.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Value.h"

namespace world::outdoor {

void LuDeng::constructed() {
  gotoAndStop(1);
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN, platform::EventListener(this, &LuDeng::onDown));
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP, platform::EventListener(this, &LuDeng::onUp));
}

int LuDeng::idOf(const platform::Event& e) {
  int id = app::MouseTouch::touchId(e);
  return id == app::Constant::DEFAULT_TOUCHED_ID ? MOUSE_ID : id;
}

void LuDeng::onDown(platform::Event& e) {
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  press_ = Press{idOf(e), platform::Clock::instance().timer(), pe ? pe->stagePoint() : platform::Point{}};
}

void LuDeng::onUp(platform::Event& e) {
  if (!press_ || idOf(e) != press_->id) return;
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  platform::Point pt = pe ? pe->stagePoint() : platform::Point{};
  bool quick = platform::Clock::instance().timer() - press_->time < TAP_MS;
  bool near = app::ScreenSolution::getInstance()->designDistance(pt, press_->pt) < TAP_DISTANCE;
  // Cleared once measured, whatever the outcome, so each press gets one judgement: a release after
  // 250 ms fails and a new press is needed.
  press_.reset();
  if (!quick || !near) return;
  isLightOn = !isLightOn;
  // Built after the flip, so visible is the new state: the first tap sends true.
  auto data = app::makePayload({{"str", name}, {"visible", isLightOn}});
  app::ExEvent lamp("Lamp", data, true);
  dispatchEvent(lamp);
  if (isLightOn) gotoAndPlay(LIT_FRAME);
  else gotoAndPlay(CLOSE_LABEL);
}

}  // namespace world::outdoor
