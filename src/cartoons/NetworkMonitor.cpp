/*
 * Switches an overlay between waiting, hint and progress views as the web host is looked for and
 * then found. Nothing is checked until the overlay first reaches the stage; onAdded then starts
 * the reachability monitor, whose results arrive in onStatus. Once the host answers, the monitor
 * stops, NETWORK_OK goes out and setProgress can fill in the visible progress view. The retry
 * button works on the views and a timer alone, while the monitor runs on by itself.
 */
#include "cartoons/NetworkMonitor.h"

#include <cmath>

#include "ads/Endpoints.h"
#include "app/Clips.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "cartoons/ViewParts.h"
#include "platform/core/Log.h"
#include "platform/core/PointerEvent.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/web/ReachabilityMonitor.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

std::shared_ptr<NetworkMonitor> NetworkMonitor::getInstance() {
  // Without its art the overlay still waits and reports; it just shows nothing.
  return platform::Single<NetworkMonitor>::get([] { return app::makeClip<NetworkMonitor>(CLASS_NAME); });
}

// Taking it off its parent matters here, as the display list could otherwise go on showing the old
// overlay.
void NetworkMonitor::retire() {
  if (monitor_) monitor_->stop();
  platform::clearTimeout(retryTimer_);
  if (parent()) parent()->removeChild(this);
}

NetworkMonitor::~NetworkMonitor() {
  if (monitor_) monitor_->stop();
  platform::clearTimeout(retryTimer_);
}

void NetworkMonitor::constructed() {
  setVisible(false);
  if (auto* h = part(this, "hintView")) h->setVisible(false);
  auto* progress = part(this, "loadingProgressView");
  if (progress) progress->setVisible(false);
  setText(textOf(progress, "loadedTxt"), "");
  setText(textOf(progress, "totalTxt"), "");
  setText(textOf(progress, "progressTxt"), "0%");
  if (auto* c = part(this, "btnClose"))
    app::MouseTouch::addEventListener(*c, MouseEvent::CLICK, EventListener(this, &NetworkMonitor::onClose));
  addEventListener(platform::Event::ADDED_TO_STAGE, EventListener(this, &NetworkMonitor::onAdded));
}

void NetworkMonitor::onAdded(platform::Event& e) {
  // The target test ignores events that come from a child, and started_ keeps a second adding to
  // the stage from starting another monitor and doubling the listeners.
  if (e.target() != this || started_) return;
  started_ = true;
  monitor_ = std::make_shared<platform::ReachabilityMonitor>(ads::Endpoints::maker("/"));
  monitor_->addEventListener(platform::StatusEvent::STATUS, EventListener(this, &NetworkMonitor::onStatus));
  monitor_->start();
  app::ScreenSolution::getInstance()->addListener(&NetworkMonitor::onResize, this);
  if (auto* r = part(part(this, "hintView"), "retryBtn"))
    app::MouseTouch::addEventListener(*r, MouseEvent::CLICK, EventListener(this, &NetworkMonitor::onRetry));
  layout();
}

void NetworkMonitor::onStatus(platform::Event& e) {
  auto& s = static_cast<platform::StatusEvent&>(e);
  auto* hint = part(this, "hintView");
  auto* wait = part(this, "waitView");
  if (s.code == platform::ReachabilityMonitor::AVAILABLE) {
    // A retry timer still running would bring the hint back over the progress view five seconds
    // after the tap.
    platform::clearTimeout(retryTimer_);
    retryTimer_ = 0;
    monitor_->stop();
    // Set before the event goes out, so a listener that asks found() gets true.
    found_ = true;
    if (hint) hint->setVisible(false);
    if (wait) wait->setVisible(false);
    if (auto* p = part(this, "loadingProgressView")) p->setVisible(true);
    dispatchEvent(NETWORK_OK);
  } else {
    if (hint) hint->setVisible(true);
    if (wait) wait->setVisible(false);
  }
}

// Shows the waiting view for RETRY_WAIT_MS, 5 seconds, and then the hint again unless the host has
// answered by then. It sends no check of its own. A new tap clears the old timer, so the wait
// starts over.
void NetworkMonitor::onRetry(platform::Event&) {
  if (auto* h = part(this, "hintView")) h->setVisible(false);
  if (auto* w = part(this, "waitView")) w->setVisible(true);
  platform::clearTimeout(retryTimer_);
  auto life = lifeToken();
  retryTimer_ = platform::setTimeout(RETRY_WAIT_MS, [this, life] {
    // The timer may fire after the overlay is destroyed; the token is tested before any member is
    // touched.
    if (life.expired()) return;
    retryTimer_ = 0;
    if (auto* w = part(this, "waitView")) w->setVisible(false);
    if (auto* h = part(this, "hintView")) h->setVisible(true);
  });
}

// Closing just makes the overlay invisible; the monitor goes on and can still report the host.
void NetworkMonitor::onClose(platform::Event&) { hide(); }

void NetworkMonitor::setProgress(double loaded, double total) {
  // Written as a negated test so that a NaN total is refused along with zero and negative ones,
  // before the division below.
  if (!(total > 0)) return;
  auto* view = part(this, "loadingProgressView");
  auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  setText(textOf(view, "loadedTxt"), whole(loaded));
  setText(textOf(view, "totalTxt"), "/" + whole(total));
  // The rounded percentage also picks the bar's frame: 512 of 2048 gives 25% and frame 25.
  long long p = std::llround(loaded / total * 100);
  setText(textOf(view, "progressTxt"), std::to_string(p) + "%");
  showFrame(part(view, "progressBar"), static_cast<int>(p));
}

void NetworkMonitor::onResize(app::Payload&) { layout(); }

// The background is stretched on each axis to fill the screen, while the other parts use one scale
// and keep their proportions. With scale 0.5 and yPlaceHolder 20, the close button lands at x 45,
// y 63.
void NetworkMonitor::layout() {
  auto ss = app::ScreenSolution::getInstance();
  const double s = ss->scale;
  if (auto* c = part(this, "btnClose")) {
    c->setScale(s);
    c->setX(90 * s);
    c->setY(ss->yPlaceHolder + 86 * s);
  }
  if (auto* bg = part(this, "bg")) {
    bg->setScaleX(ss->scaleX);
    bg->setScaleY(ss->scaleY);
    bg->setX(ss->curW / 2);
    bg->setY(ss->curH / 2);
  }
  for (auto* n : {"loadingProgressView", "hintView", "waitView"})
    if (auto* v = part(this, n)) {
      v->setScale(s);
      v->setX(ss->curW / 2);
      v->setY(ss->curH / 2);
    }
}

}  // namespace cartoons
