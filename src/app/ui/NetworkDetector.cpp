/*
 * Probes a list of addresses and holds back the registered callbacks until one answers, the time
 * runs out or there is nothing to probe. These paths all meet in end(), which sets netAvailable,
 * releases timer-independent resources and calls the waiting callbacks. Probing starts on
 * construction, while the timeout starts when the clip reaches the stage, so an answer may end the
 * wait before it was ever shown. netAvailable means that the wait is over, also when it ended
 * offline.
 */
#include "app/ui/NetworkDetector.h"

#include <algorithm>

#include "app/Clips.h"
#include "app/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"

namespace app::ui {

std::shared_ptr<NetworkDetector> NetworkDetector::getInstance() {
  return platform::Single<NetworkDetector>::get([] { return makeClip<NetworkDetector>(CLASS_NAME); });
}

void NetworkDetector::retire() {
  stopMonitors();
  unfollowStage();
  if (timeout_) platform::clearTimeout(timeout_);
  timeout_ = 0;
  if (auto* p = parent()) p->removeChild(this);
}

NetworkDetector::~NetworkDetector() {
  unfollowStage();
  // Released at once here, with no timer left behind to hold the monitors.
  stopMonitors(false);
  if (timeout_) platform::clearTimeout(timeout_);
}

void NetworkDetector::constructed() {
  const platform::Value& urls = platform::Settings::instance().get("networkProbeUrls");
  if (urls.is_array()) {
    for (auto& u : urls) {
      // Entries that are not text, or are empty, are skipped; if none remain, the wait ends as
      // soon as the clip is on the stage.
      if (!u.is_string() || u.get<std::string>().empty()) continue;
      auto m = std::make_shared<platform::ReachabilityMonitor>(u.get<std::string>());
      // Listening begins before the monitors start, so no report is missed.
      m->addEventListener(platform::StatusEvent::STATUS, platform::EventListener(this, &NetworkDetector::onStatus));
      monitors.push_back(m);
    }
  }
  // A report during start() would run end(), which empties `monitors`; the loop therefore walks a
  // copy.
  for (auto& m : std::vector(monitors)) m->start();
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &NetworkDetector::onAdded));
}

void NetworkDetector::onAdded(platform::Event&) {
  auto* st = stage();
  if (!st || !parent()) return;
  fitToStage();
  // The wait may have ended before the clip was put on the stage, or the clip may be added again
  // later; neither starts a new wait.
  if (netAvailable) return;
  // Nothing to probe: no answer can come, so the wait ends at once, offline.
  if (monitors.empty()) {
    app::log(this, "no probe address; going on offline");
    end();
    return;
  }
  // The window may report its real size only after the root is on the stage: while the wait
  // shows it stays centred on the stage as it is now.
  if (!followedStage_) {
    st->addEventListener(platform::Event::RESIZE, platform::EventListener(this, &NetworkDetector::onStageResize));
    followedStage_ = st;
    followedLife_ = st->lifeToken();
  }
  // Being added to the stage again does not restart the 5000 ms; the first timer keeps running.
  if (!timeout_) timeout_ = platform::setTimeout(WAIT_MS, guarded(this, [this] { onTimeout(); }));
}

void NetworkDetector::fitToStage() {
  auto* st = stage();
  if (!st || !parent()) return;
  const double w = st->stageWidth(), h = st->stageHeight();
  // The smaller ratio makes the whole 1920 x 1080 design fit: a 960 x 1080 stage gives min(0.5, 1)
  // = 0.5, centred at (480, 540).
  setScale(std::min(w / 1920, h / 1080));
  setX(w / 2);
  setY(h / 2);
}

void NetworkDetector::onStageResize(platform::Event&) {
  if (!netAvailable) fitToStage();
}

void NetworkDetector::unfollowStage() {
  // followedStage_ is a plain pointer, so it is used only while the stage's life token shows that
  // it still exists.
  if (followedStage_ && !followedLife_.expired())
    followedStage_->removeEventListener(platform::Event::RESIZE,
                                        platform::EventListener(this, &NetworkDetector::onStageResize));
  followedStage_ = nullptr;
  followedLife_.reset();
}

void NetworkDetector::onStatus(platform::Event& e) {
  // Several monitors may answer; the first one ends the wait and later ones are ignored.
  if (netAvailable) return;
  auto* s = dynamic_cast<platform::StatusEvent*>(&e);
  if (!s || s->code != platform::ReachabilityMonitor::AVAILABLE) return;
  app::log(this, "reachable:", e.targetAs<platform::ReachabilityMonitor>() ? e.targetAs<platform::ReachabilityMonitor>()->url() : "");
  if (timeout_) platform::clearTimeout(timeout_);
  timeout_ = 0;
  end();
}

void NetworkDetector::onTimeout() {
  // The timer has fired, so its id is forgotten and nobody tries to clear it later.
  timeout_ = 0;
  if (netAvailable) return;
  app::log(this, "no address answered; going on offline");
  end();
}

void NetworkDetector::end() {
  // Set before the callbacks run: a callback that calls addListener() then has its own called at
  // once instead of stored in a list that is never read again.
  netAvailable = true;
  stop();
  setVisible(false);
  unfollowStage();
  stopMonitors();
  // The list is moved out first, so the loop does not depend on a member that callbacks can reach.
  auto waiting = std::move(listeners);
  listeners.clear();
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) (*it)();
}

void NetworkDetector::stopMonitors(bool deferRelease) {
  auto list = std::move(monitors);
  monitors.clear();
  for (auto& m : list) {
    m->removeEventListener(platform::StatusEvent::STATUS, platform::EventListener(this, &NetworkDetector::onStatus));
    m->stop();
  }
  // The monitor that reported may still be inside its own dispatch: let go of it next frame.
  if (deferRelease && !list.empty()) platform::setTimeout(0, [list] {});
}

void NetworkDetector::addListener(platform::Callback<> callback) {
  if (netAvailable) {
    callback();
    return;
  }
  listeners.push_back(std::move(callback));
}

}  // namespace app::ui
