/*
 * Drives a frame by running a copy of the pre-frame hooks and then the installed phases in enum
 * order, each through ListenerFaults::guard, and counts the frame at the end.
 */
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

int FrameLoop::addPreFrame(std::function<void()> fn, bool first) {
  // firstPre_ marks the end of the leading group: with hooks 1, 2 and firstPre_ at 1, a new
  // leading hook 3 gives the order 1, 3, 2.
  if (first) pre_.emplace(pre_.begin() + firstPre_++, nextPre_, std::move(fn));
  else pre_.emplace_back(nextPre_, std::move(fn));
  return nextPre_++;
}

void FrameLoop::removePreFrame(int id) {
  for (size_t i = 0; i < pre_.size(); ++i)
    if (pre_[i].first == id) {
      if (i < firstPre_) --firstPre_;
      pre_.erase(pre_.begin() + long(i));
      return;
    }
}

void FrameLoop::runFrame() {
  static const char* const names[Count] = {"timeouts", "tweens", "enter-frame", "clips", "frame scripts", "exit-frame",
                                           "render"};
  // A hook may add or remove hooks, which would invalidate iterators into pre_ itself.
  auto pre = pre_;
  for (auto& [id, fn] : pre) ListenerFaults::guard(fn, [] { return std::string("a pre-frame hook"); });
  for (int i = 0; i < Count; ++i)
    if (phases_[i]) ListenerFaults::guard(phases_[i], [i] { return std::string("the ") + names[i] + " phase"; });
  ++frames_;
}

}  // namespace platform
