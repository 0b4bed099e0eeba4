/*
 * Bubbles are made once, when the layer first reaches the stage, and then reused: the ticker lifts
 * each one and sends it back to the bottom after it passes the top.
 */
#include "world/haidi/Popos.h"

#include "app/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"

namespace world::haidi {

using platform::random;

Popos::Popos() {
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &Popos::onAdded));
}

void Popos::constructed() {
  stop();
  mouseEnabled = false;
  mouseChildren = false;
  app::Ticker::getInstance()->addListener(&Popos::onTick, this);
}

void Popos::onAdded(platform::Event& e) {
  // made_ keeps a later return to the stage from adding a second set.
  if (e.target() != this || made_) return;
  made_ = true;
  for (int i = 0; i < COUNT; ++i) {
    auto b = platform::ClassRegistry::instance().create(BUBBLE);
    if (!b) return;
    b->setX(SPAN_X * random());
    b->setY(START_Y * random());
    double speed = 50 + 50 * random();
    b->setScale(0.3 + random());
    addChild(b);
    bubbles_.push_back({b, speed});
  }
}

void Popos::onTick(app::Payload& tick) {
  if (!isOnStage()) return;
  double dt = tick.number("dt");
  for (auto& b : bubbles_) {
    // Speed is per second and dt in milliseconds: speed 75 with dt 40 rises 3 units.
    b.view->setY(b.view->y() - (b.speed * dt / 1000));
    if (b.view->y() < TOP_Y) {
      b.view->setY(START_Y);
      b.view->setX(SPAN_X * random());
      b.view->setScale(0.3 + random());
    }
  }
}

}  // namespace world::haidi
