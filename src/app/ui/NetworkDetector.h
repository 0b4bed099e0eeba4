#pragma once
// The network wait, the first thing on screen: it probes the addresses of the setting
// "networkProbeUrls" and ends when one reports itself reachable, or 5000 ms after it was put
// on the stage; with no address to probe it ends as soon as it is on the stage, offline. The end is told once to every waiting callback, last registered first; it
// never waits again and stays in the tree, hidden. While it shows it is centred on the stage at
// the fit scale, through stage resizes too.
#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/timeline/MovieClip.h"
#include "platform/web/ReachabilityMonitor.h"

namespace app::ui {

class NetworkDetector : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::NetworkDetector";
  static constexpr double WAIT_MS = 5000;
  static std::shared_ptr<NetworkDetector> getInstance();
  ~NetworkDetector() override;

  // Called at once when the wait has ended already.
  void addListener(platform::Callback<> callback);
  bool ended() const { return netAvailable; }
  size_t runningMonitors() const { return monitors.size(); }

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onAdded(platform::Event&);
  void fitToStage();
  void onStageResize(platform::Event&);
  void unfollowStage();
  void onStatus(platform::Event& e);
  void onTimeout();
  void end();
  void stopMonitors(bool deferRelease = true);

  std::vector<std::shared_ptr<platform::ReachabilityMonitor>> monitors;
  std::vector<platform::Callback<>> listeners;
  bool netAvailable = false;
  platform::Timeouts::Id timeout_ = 0;
  platform::Stage* followedStage_ = nullptr;
  std::weak_ptr<void> followedLife_;
};

}  // namespace app::ui
