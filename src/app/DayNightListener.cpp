#include "app/DayNightListener.h"

#include "app/sound/SoundCtrller.h"

namespace app {

static std::shared_ptr<DayNightListener>& slot() {
  // Never destroyed: nothing of the app may be torn down after the platform at exit.
  static auto* s = new std::shared_ptr<DayNightListener>();
  return *s;
}

std::shared_ptr<DayNightListener> DayNightListener::getInstance() {
  if (!slot()) slot() = std::make_shared<DayNightListener>();
  return slot();
}

void DayNightListener::resetInstance() { slot().reset(); }

void DayNightListener::change() {
  _isDay = !_isDay;
  sound::SoundCtrller::getInstance()->showFx("FX_SWITCH_DAY_NIGHT");
  listener_.broadcast(DAYNIGHT, makePayload({{"day", _isDay}}));
}

}  // namespace app
