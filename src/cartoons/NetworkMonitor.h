#pragma once
// The network-wait overlay of the remote content: waits until the maker's web host answers,
// says so with "NetworkOK", and then shows the download progress of the resource file.
#include <memory>

#include "app/Listener.h"
#include "app/Payload.h"
#include "platform/core/Clock.h"
#include "platform/core/Single.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class ReachabilityMonitor;
}

namespace cartoons {

class NetworkMonitor : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::NetworkMonitor";
  static constexpr const char* NETWORK_OK = "NetworkOK";
  static constexpr double RETRY_WAIT_MS = 5000;
  static std::shared_ptr<NetworkMonitor> getInstance();
  ~NetworkMonitor() override;
  void constructed() override;
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  void setProgress(double bytesLoaded, double bytesTotal);
  // Whether the host has been found (the reachability monitor is stopped then).
  bool found() const { return found_; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onAdded(platform::Event& e);
  void onStatus(platform::Event& e);
  void onRetry(platform::Event& e);
  void onClose(platform::Event& e);
  void onResize(app::Payload& data);
  void layout();
  std::shared_ptr<platform::ReachabilityMonitor> monitor_;
  platform::Timeouts::Id retryTimer_ = 0;
  bool found_ = false;
  bool started_ = false;
};

}  // namespace cartoons
