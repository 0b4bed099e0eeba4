/*
 * Sets the day picture's alpha at once on construction, then tweens it at each change between day
 * and night.
 */
#include "engine/ui/Wave.h"

#include "app/DayNightListener.h"
#include "app/Log.h"
#include "platform/tween/Tween.h"

namespace engine::ui {

void Wave::constructed() {
  stop();
  auto dn = app::DayNightListener::getInstance();
  if (auto* d = day()) d->setAlpha(dn->isDay() ? 1 : 0);
  else app::log(this, "no day picture");
  dn->addListener(&Wave::onDayNight, this);
}

void Wave::onDayNight(app::Payload&) {
  auto* d = day();
  // The child is looked up at each change; without it there is nothing to fade.
  if (!d) return;
  bool isDay = app::DayNightListener::getInstance()->isDay();
  platform::Tweens::killTweensOf(d, {"alpha"});
  platform::Tweens::to(d, FADE_TIME, {{"alpha", isDay ? 1 : 0}});
}

}  // namespace engine::ui
