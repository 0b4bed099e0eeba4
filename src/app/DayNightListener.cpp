/*
 * Flips the shared flag before broadcasting, so a listener that calls isDay() sees the value in
 * the payload; the first change() sends false.
 */
#include "app/DayNightListener.h"

#include "app/sound/SoundCtrller.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace app {

std::shared_ptr<DayNightListener> DayNightListener::getInstance() {
  return platform::Single<DayNightListener>::get();
}

void DayNightListener::change() {
  _isDay = !_isDay;
  sound::SoundCtrller::getInstance()->showFx("FX_SWITCH_DAY_NIGHT");
  listener_.broadcast(DAYNIGHT, makePayload({{"day", _isDay}}));
}

}  // namespace app
