/*
 * Leaves the day picture's alpha alone and changes that of the night picture above it: set at once
 * on construction, then tweened at each change.
 */
#include "engine/ui/DayNight.h"

#include "app/DayNightListener.h"
#include "platform/tween/Tween.h"

namespace engine::ui {

DayNight::DayNight(std::shared_ptr<platform::DisplayObject> day, std::shared_ptr<platform::DisplayObject> night)
    : day_(std::move(day)), night_(std::move(night)) {
  if (day_) addChild(day_);
  if (night_) addChild(night_);
  auto dn = app::DayNightListener::getInstance();
  if (night_) night_->setAlpha(dn->isDay() ? 0 : 1);
  dn->addListener(&DayNight::onDayNight, this);
}

void DayNight::onDayNight(app::Payload&) {
  if (!night_) return;
  bool isDay = app::DayNightListener::getInstance()->isDay();
  // Ends a fade still running, so two tweens don't pull alpha opposite ways.
  platform::Tweens::killTweensOf(night_, {"alpha"});
  platform::Tweens::to(night_, FADE_TIME, {{"alpha", isDay ? 0 : 1}});
}

}  // namespace engine::ui
