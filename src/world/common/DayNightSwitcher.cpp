/*
 * Keeps the moon and sun pictures in step with the shared day and night state. A press only
 * changes that state; the fade follows from the listener's notification, so a change made
 * elsewhere fades them too.
 */
#include "world/common/DayNightSwitcher.h"

#include "app/DayNightListener.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "platform/core/PointerEvent.h"
#include "platform/tween/Tween.h"

namespace world::common {

void DayNightSwitcher::constructed() {
  stop();
  auto dn = app::DayNightListener::getInstance();
  // The first alphas are set directly, without a fade.
  double night = dn->isDay() ? 0 : 1;
  if (auto* m = moon()) m->setAlpha(night);
  if (auto* s = sun()) s->setAlpha(1 - night);
  if (!moon() || !sun()) app::log(this, "the art lacks moon or sun");
  dn->addListener(&DayNightSwitcher::onChange, this);
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &DayNightSwitcher::onDown));
}

void DayNightSwitcher::onDown(platform::Event&) { app::DayNightListener::getInstance()->change(); }

void DayNightSwitcher::onChange(app::Payload&) {
  bool day = app::DayNightListener::getInstance()->isDay();
  // Stops a fade still running, so a quick second change does not leave two tweens pulling at the
  // same alpha.
  for (auto* o : {moon(), sun()})
    if (o) platform::Tweens::killTweensOf(o, {"alpha"});
  if (auto* m = moon()) platform::Tweens::to(m, FADE_TIME, {{"alpha", day ? 0 : 1}});
  if (auto* s = sun()) platform::Tweens::to(s, FADE_TIME, {{"alpha", day ? 1 : 0}});
}

}  // namespace world::common
