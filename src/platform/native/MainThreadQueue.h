#pragma once
// Work handed to the main thread for its next frame (a frame-loop hook runs it before the
// frame): native status events and component events are delivered from here, never inside the
// call that caused them. Work whose owner is gone by then is dropped.
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  static MainThreadQueue& instance();
  void post(std::weak_ptr<void> owner, std::function<void()> fn);
  // Runs what was queued before this call; work queued meanwhile waits for the next one.
  void run();
  size_t pending() const { return items_.size(); }

 private:
  MainThreadQueue();
  struct Item {
    std::weak_ptr<void> owner;
    std::function<void()> fn;
  };
  std::vector<Item> items_;
};

}  // namespace platform
