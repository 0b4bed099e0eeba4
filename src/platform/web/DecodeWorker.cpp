#include "platform/web/DecodeWorker.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace platform {

DecodeWorker& DecodeWorker::instance() {
  // Never destroyed: the thread waits for work until the process ends.
  static DecodeWorker* worker = new DecodeWorker;
  return *worker;
}

DecodeWorker::DecodeWorker() {
  // Before every other hook, so that work asked for during a frame (a reply that came in,
  // say) is always handed back on a later frame, never in the same one by a race.
  FrameLoop::instance().addPreFrame([this] { poll(); }, true);
}

void DecodeWorker::run(std::weak_ptr<void> owner, Work work) {
  auto job = std::make_shared<Job>();
  job->owner = std::move(owner);
  job->work = std::move(work);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { loop(); });
    thread_.detach();
  }
  queue_.push_back(job);
  jobs_.push_back(job);
  wake_.notify_one();
}

size_t DecodeWorker::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

void DecodeWorker::loop() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return !queue_.empty(); });
      job = queue_.front();
      queue_.pop_front();
    }
    std::function<void()> handover;
    try {
      handover = job->work();
    } catch (const std::exception& e) {
      std::string what = e.what();
      handover = [what] { trace("[DecodeWorker] decoding failed: " + what); };
    }
    std::lock_guard<std::mutex> lock(mutex_);
    job->handover = std::move(handover);
    job->work = nullptr;
    job->done = true;
    finished_.notify_all();
  }
}

void DecodeWorker::poll() {
  std::vector<std::shared_ptr<Job>> ready;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (jobs_.empty()) return;
    // On the virtual clock everything asked for so far is waited for, so that a run does not
    // depend on how fast the machine is.
    if (Clock::instance().isVirtual()) {
      auto asked = jobs_;
      finished_.wait(lock, [&] {
        for (auto& j : asked)
          if (!j->done) return false;
        return true;
      });
    }
    // Handed back in the order asked for.
    size_t n = 0;
    while (n < jobs_.size() && jobs_[n]->done) ++n;
    ready.assign(jobs_.begin(), jobs_.begin() + long(n));
    jobs_.erase(jobs_.begin(), jobs_.begin() + long(n));
  }
  for (auto& j : ready)
    if (auto keep = j->owner.lock())
      if (j->handover) j->handover();
}

}  // namespace platform
