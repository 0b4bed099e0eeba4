/*
 * Probes one URL again and again through a single reused UrlLoader and reports the answer when it
 * is new. start() leads to probe(), the loader's events lead to probed(), and that sets the timer
 * for the next probe. Each start() or stop() raises generation_, so callbacks queued before it
 * drop out.
 */
#include "platform/web/ReachabilityMonitor.h"

#include "platform/core/DisplayObject.h"
#include "platform/core/Settings.h"
#include "platform/web/RequestPump.h"
#include "platform/web/UrlLoader.h"

namespace platform {

ReachabilityMonitor::ReachabilityMonitor(std::string url) : url_(std::move(url)) {}

ReachabilityMonitor::~ReachabilityMonitor() { stop(); }

void ReachabilityMonitor::start() {
  if (running_) return;
  running_ = true;
  reported_ = false;
  ++generation_;
  if (url_.empty()) {
    uint64_t gen = generation_;
    RequestPump::instance().post(lifeToken(), [this, gen] {
      if (gen == generation_ && running_) probed(false);
    });
    return;
  }
  probe();
}

void ReachabilityMonitor::stop() {
  running_ = false;
  ++generation_;
  if (timer_) clearTimeout(timer_);
  timer_ = 0;
  if (loader_) loader_->close();
}

void ReachabilityMonitor::probe() {
  timer_ = 0;
  if (!loader_) {
    loader_ = make<UrlLoader>();
    loader_->headOnly = true;
    auto* self = this;
    auto done = EventListener::fn(this, [self](Event&) {
      int s = self->loader_->status();
      // Error events land here too: a 404 arrives as IO_ERROR yet has a status in range, while a
      // failed connection leaves 0 and counts as unreachable.
      self->probed(s >= 100 && s < 500);
    });
    loader_->addEventListener(Event::COMPLETE, done);
    loader_->addEventListener(ErrorEvent::IO_ERROR, done);
    loader_->addEventListener(ErrorEvent::SECURITY_ERROR, done);
  }
  loader_->timeoutMs = Settings::instance().getNumber("reachabilityTimeoutMs");
  loader_->load(url_);
}

void ReachabilityMonitor::probed(bool reachable) {
  if (!running_) return;
  bool changed = !reported_ || reachable != available_;
  available_ = reachable;
  reported_ = true;
  // Set before the event goes out, so that a listener calling stop() clears this timer as well.
  if (!url_.empty()) scheduleNext();
  if (changed) {
    StatusEvent e(StatusEvent::STATUS, reachable ? AVAILABLE : UNAVAILABLE, "status");
    dispatchEvent(e);
  }
}

void ReachabilityMonitor::scheduleNext() {
  double ms = pollInterval > 0 ? pollInterval : Settings::instance().getNumber("reachabilityIntervalMs");
  std::weak_ptr<void> life = lifeToken();
  uint64_t gen = generation_;
  timer_ = setTimeout(ms, [this, life, gen] {
    if (life.expired() || gen != generation_ || !running_) return;
    probe();
  });
}

}  // namespace platform
