/*
 * Turns one view's per-frame event into a broadcast of elapsed milliseconds: init stamps the clock
 * and subscribes, and each frame sends the time since the last stamp.
 */
#include "app/Ticker.h"

#include "platform/core/Clock.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace app {

std::shared_ptr<Ticker> Ticker::getInstance() {
  return platform::Single<Ticker>::get();
}

void Ticker::init(platform::DisplayObject& view) {
  platform::EventListener cb(this, &Ticker::onEnterFrame);
  // view_ is a raw pointer, so the life token is checked before the old view is touched.
  if (view_ && !viewLife_.expired()) view_->removeEventListener(platform::Event::ENTER_FRAME, cb);
  view_ = &view;
  viewLife_ = view.lifeToken();
  lastStamp = platform::Clock::instance().timer();
  view.addEventListener(platform::Event::ENTER_FRAME, cb);
}

void Ticker::onEnterFrame(platform::Event&) {
  const int64_t now = platform::Clock::instance().timer();
  // The clock is monotonic; the guard only keeps dt unsigned if a clock were ever swapped.
  const uint64_t dt = now > lastStamp ? static_cast<uint64_t>(now - lastStamp) : 0;
  // Moved on even while paused, so the first tick after a pause does not carry the whole pause.
  lastStamp = now;
  if (isPaused) return;
  auto payload = std::make_shared<Payload>();
  payload->set("dt", dt);
  listener.broadcast(TICK, payload);
}

}  // namespace app
