#pragma once
// Watches whether a URL's host answers, by a light request repeated at an interval (the
// "reachabilityIntervalMs" setting). Sends StatusEvent STATUS with code "Service.available" or
// "Service.unavailable" after the first probe and whenever the answer changes. Any HTTP reply
// below 500 counts as reachable. An empty URL is never reachable and is never requested.
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"

namespace platform {

class UrlLoader;

class ReachabilityMonitor : public EventDispatcher {
 public:
  explicit ReachabilityMonitor(std::string url);
  ~ReachabilityMonitor() override;

  static constexpr const char* AVAILABLE = "Service.available";
  static constexpr const char* UNAVAILABLE = "Service.unavailable";

  // Milliseconds between probes; 0 means the setting.
  double pollInterval = 0;

  void start();
  // No report comes after stop().
  void stop();
  bool running() const { return running_; }
  bool available() const { return available_; }
  const std::string& url() const { return url_; }

 private:
  void probe();
  void probed(bool reachable);
  void scheduleNext();

  std::string url_;
  std::shared_ptr<UrlLoader> loader_;
  Timeouts::Id timer_ = 0;
  bool running_ = false;
  bool available_ = false;
  bool reported_ = false;
  uint64_t generation_ = 0;
};

}  // namespace platform
