/*
 * Sends a named event to each enlisted dispatcher by walking a copy of the member list, so one
 * that enlists meanwhile waits for a later broadcast.
 */
#include "platform/core/FrameBroadcast.h"

#include <algorithm>

#include "platform/core/Event.h"

namespace platform {

FrameBroadcast& FrameBroadcast::instance() {
  static FrameBroadcast& b = *new FrameBroadcast;
  return b;
}

void FrameBroadcast::enlist(EventDispatcher* d) {
  if (std::find(members_.begin(), members_.end(), d) == members_.end()) members_.push_back(d);
}

void FrameBroadcast::forget(EventDispatcher* d) {
  std::erase(members_, d);
  // Blanks the entry in the copy being walked, where the loop skips nulls.
  if (running_) std::replace(running_->begin(), running_->end(), d, static_cast<EventDispatcher*>(nullptr));
}

void FrameBroadcast::broadcast(const std::string& type) {
  std::vector<EventDispatcher*> copy = members_;
  auto* outer = running_;
  running_ = &copy;
  for (auto*& d : copy) {
    if (!d) continue;
    // Hold the dispatcher while its listeners run: one may drop the last reference.
    auto keep = d->weak_from_this().lock();
    // A fresh event per dispatcher keeps one's stop and prevent flags from the next.
    Event e(type);
    d->dispatchEvent(e);
  }
  running_ = outer;
}

}  // namespace platform
