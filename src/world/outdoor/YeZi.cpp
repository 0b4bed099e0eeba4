/*
 * Tells a tap from a drag on a closed coconut and opens it. doAction notes the time and stage
 * position at "SELECTED" and compares them at "Handled"; a short, nearly still press calls open,
 * which switches to frame 2 and plays the unwrap overlay once.
 */
#include "world/outdoor/YeZi.h"

#include "app/Log.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"

namespace world::outdoor {

void YeZi::constructed() { gotoAndStop(1); }

platform::Point YeZi::originOnStage() const {
  return parent() ? parent()->localToGlobal({x(), y()}) : platform::Point{x(), y()};
}

void YeZi::doAction(const platform::Value& action) {
  FoodItem::doAction(action);
  // The base class has handled the action by now; an opened coconut needs no tap check.
  if (currentFrame() != 1) return;
  std::string word = actionType(action);
  if (word == "SELECTED") {
    pressTime_ = platform::Clock::instance().timer();
    pressPt_ = originOnStage();
  } else if (word == "Handled") {
    // The drag lift raised it on pick-up; a tap is judged without it.
    double lift = app::ScreenSolution::getInstance()->dragOffsetY;
    // Subtracting the lift undoes the pick-up shift: pressed at y 300 and raised to 300 + lift, an
    // unmoved coconut gives 300 again, so the distance is 0.
    platform::Point o = parent() ? parent()->localToGlobal({x(), y() - lift}) : platform::Point{x(), y() - lift};
    bool quick = platform::Clock::instance().timer() - pressTime_ < TAP_MS;
    if (quick && platform::Point::distance(o, pressPt_) < TAP_DISTANCE) open();
  }
}

void YeZi::open() {
  app::sound::SoundCtrller::getInstance()->showFx("FX_DO_UNPACK");
  if (unwrap_ && unwrap_->parent() == this) removeChild(unwrap_.get());
  unwrap_.reset();
  gotoAndStop(2);
  auto ani = platform::ClassRegistry::instance().create(UNWRAP);
  if (!ani) return;
  unwrap_ = ani;
  addChild(ani);
  // The clip stores this script, so a strong pointer here would make the clip keep itself alive.
  std::weak_ptr<platform::MovieClip> weak = ani;
  ani->addFrameScript(ani->totalFrames(), [weak] {
    if (auto a = weak.lock()) {
      a->stop();
      if (a->parent()) a->parent()->removeChild(a.get());
    }
  });
  ani->gotoAndPlay(1);
}

void YeZi::reborn() {
  if (!parent()) return;
  reset();
  parent()->removeChild(this);
  destroy();
}

}  // namespace world::outdoor
