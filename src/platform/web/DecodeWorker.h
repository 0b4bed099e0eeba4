#pragma once
// The platform's one worker thread, for decoding that would stall a frame: pictures and
// compressed replies. Work runs there on bytes it owns; what it makes is handed back on the
// main thread, from a frame-loop hook of a later frame, and only while its owner lives. The
// game never sees the thread. On the virtual clock (headless runs, tests) each handover waits
// for its work, so results arrive on the frame after they were asked for, every run alike.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class DecodeWorker {
 public:
  static DecodeWorker& instance();

  // `work` runs on the worker and returns what the main thread does with its result.
  using Work = std::function<std::function<void()>()>;
  void run(std::weak_ptr<void> owner, Work work);
  // Work asked for and not yet handed back.
  size_t pending() const;
  // What the frame hook runs: hands back finished work.
  void poll();

 private:
  DecodeWorker();
  void loop();
  struct Job {
    std::weak_ptr<void> owner;
    Work work;
    std::function<void()> handover;
    bool done = false;
  };
  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<std::shared_ptr<Job>> queue_;     // waiting for the worker
  std::vector<std::shared_ptr<Job>> jobs_;     // in order of asking, until handed back
  std::thread thread_;
};

}  // namespace platform
