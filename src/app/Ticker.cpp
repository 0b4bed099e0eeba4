#include "app/Ticker.h"

#include "platform/core/Clock.h"

namespace app {

static std::shared_ptr<Ticker>& slot() {
  // Never destroyed: nothing of the app may be torn down after the platform at exit.
  static auto* t = new std::shared_ptr<Ticker>();
  return *t;
}

std::shared_ptr<Ticker> Ticker::getInstance() {
  if (!slot()) slot() = std::make_shared<Ticker>();
  return slot();
}

void Ticker::resetInstance() { slot().reset(); }

void Ticker::init(platform::DisplayObject& view) {
  platform::EventListener cb(this, &Ticker::onEnterFrame);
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
  lastStamp = now;
  if (isPaused) return;
  auto payload = std::make_shared<Payload>();
  payload->values["dt"] = dt;
  listener.broadcast(TICK, payload);
}

}  // namespace app
