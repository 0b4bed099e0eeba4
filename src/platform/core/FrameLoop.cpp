#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/FrameBroadcast.h"
#include "platform/core/ListenerFaults.h"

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
  static const char* const names[Count] = {"timeouts", "tweens", "enter-frame", "clips", "frame scripts", "exit-frame",
                                           "render"};
  auto pre = pre_;
  for (auto& [id, fn] : pre) ListenerFaults::guard(fn, [] { return std::string("a pre-frame hook"); });
  for (int i = 0; i < Count; ++i)
    if (phases_[i]) ListenerFaults::guard(phases_[i], [i] { return std::string("the ") + names[i] + " phase"; });
  ++frames_;
}

}  // namespace platform
