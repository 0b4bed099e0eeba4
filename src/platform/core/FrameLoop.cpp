#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/FrameBroadcast.h"

namespace platform {

FrameLoop& FrameLoop::instance() {
  static FrameLoop& loop = *new FrameLoop;
  return loop;
}

FrameLoop::FrameLoop() {
  phases_[Timeouts] = [] { platform::Timeouts::instance().runDue(); };
  phases_[EnterFrame] = [] { FrameBroadcast::instance().broadcast(Event::ENTER_FRAME); };
  phases_[ExitFrame] = [] { FrameBroadcast::instance().broadcast(Event::EXIT_FRAME); };
}

int FrameLoop::addPreFrame(std::function<void()> fn) {
  pre_.emplace_back(nextPre_, std::move(fn));
  return nextPre_++;
}

void FrameLoop::removePreFrame(int id) {
  std::erase_if(pre_, [id](auto& p) { return p.first == id; });
}

void FrameLoop::runFrame() {
  auto pre = pre_;
  for (auto& [id, fn] : pre) fn();
  for (auto& p : phases_)
    if (p) p();
  ++frames_;
}

}  // namespace platform
