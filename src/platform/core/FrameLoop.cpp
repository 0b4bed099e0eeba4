#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/FrameBroadcast.h"

namespace platform {

FrameLoop& FrameLoop::instance() {
  static FrameLoop loop;
  return loop;
}

FrameLoop::FrameLoop() {
  phases_[Timeouts] = [] { platform::Timeouts::instance().runDue(); };
  phases_[EnterFrame] = [] { FrameBroadcast::instance().broadcast(Event::ENTER_FRAME); };
  phases_[ExitFrame] = [] { FrameBroadcast::instance().broadcast(Event::EXIT_FRAME); };
}

void FrameLoop::runFrame() {
  if (pre_) pre_();
  for (auto& p : phases_)
    if (p) p();
  ++frames_;
}

}  // namespace platform
