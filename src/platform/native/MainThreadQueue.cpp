/*
 * Runs posted functions in posting order from a pre-frame hook, which is registered when the
 * instance is first used.
 */
#include "platform/native/MainThreadQueue.h"

#include "platform/core/FrameLoop.h"

namespace platform {

MainThreadQueue& MainThreadQueue::instance() {
  static MainThreadQueue* q = new MainThreadQueue;  // outlives the objects that post to it
  return *q;
}

MainThreadQueue::MainThreadQueue() {
  FrameLoop::instance().addPreFrame([this] { run(); });
}

void MainThreadQueue::post(std::weak_ptr<void> owner, std::function<void()> fn) {
  items_.push_back({std::move(owner), std::move(fn)});
}

void MainThreadQueue::run() {
  if (items_.empty()) return;
  auto items = std::move(items_);
  items_.clear();
  // The locked owner stays alive until its function returns, even if that function drops the last
  // other reference.
  for (auto& it : items)
    if (auto keep = it.owner.lock()) it.fn();
}

}  // namespace platform
