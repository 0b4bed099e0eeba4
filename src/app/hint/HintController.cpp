/*
 * Shows three looping hint markers (click, circle, slide), each at once or after a delay. The show
 * methods pack their arguments into a request; queue shows it straight away or keeps it in the
 * list of its kind, where onTick counts it down on the shared Ticker. Each kind has one marker,
 * made on first use and reused, so a newer request moves the marker instead of adding another. The
 * remove methods hide a marker and drop the waiting requests of one owner. init has to come first,
 * as it supplies both the layer and the ticks.
 */
#include "app/hint/HintController.h"

#include <cmath>
#include <numbers>

#include "app/Log.h"
#include "app/Ticker.h"
#include "platform/core/Single.h"
#include "platform/timeline/ClassRegistry.h"

namespace app::hint {

std::shared_ptr<HintController> HintController::getInstance() {
  return platform::Single<HintController>::get();
}

// Both tweens repeat without end, and the circle's update reads circleObj through a raw pointer,
// so neither may outlive this object.
HintController::~HintController() {
  if (circleTween) circleTween->kill();
  if (slideTween) slideTween->kill();
}

// No owner gives an empty token. Empty tokens match each other in sameOwner, so requests made
// without an owner form a group of their own.
static std::weak_ptr<void> ownerToken(const platform::Object* from) {
  return from ? from->lifeToken() : std::weak_ptr<void>();
}

// Same owner by identity; a tag whose owner has died still matches only itself.
static bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

void HintController::init(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
  if (!c) log(this, "init without a layer: markers have nowhere to show");
  container = c;
  Ticker::getInstance()->addListener(&HintController::onTick, this);
}

void HintController::showClick(platform::Point pt, double delay, const platform::Object* from) {
  Request r;
  r.pt = pt;
  r.delay = delay;
  r.from = ownerToken(from);
  queue(CLICK, std::move(r));
}

void HintController::showCircle(platform::Point centerPt, double radius, double delay,
                                const platform::Object* from) {
  Request r;
  r.pt = centerPt;
  r.radius = radius;
  r.delay = delay;
  r.from = ownerToken(from);
  queue(CIRCLE, std::move(r));
}

void HintController::showSlide(platform::Point startPt, platform::Point endPt, double delay,
                               const platform::Object* from) {
  Request r;
  r.startPt = startPt;
  r.endPt = endPt;
  r.delay = delay;
  r.from = ownerToken(from);
  queue(SLIDE, std::move(r));
}

void HintController::queue(const std::string& kind, Request r) {
  // A delay that is not positive (or not a number) is already due.
  if (!(r.delay > 0)) show(kind, r);
  else listeners[kind].push_back(std::move(r));
}

void HintController::onTick(Payload& p) {
  const double dt = p.number("dt");
  for (const char* kind : {CLICK, SLIDE, CIRCLE}) {
    auto& list = listeners[kind];
    // Due requests leave the list before any is shown, so showing never happens in the middle of
    // the walk. A delay of 100 with ticks of 40 goes 60, 20, -20 and shows on the third tick.
    std::vector<Request> due;
    for (auto it = list.begin(); it != list.end();) {
      it->delay -= dt;
      if (it->delay <= 0) {
        due.push_back(std::move(*it));
        it = list.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& r : due) show(kind, r);
  }
}

void HintController::show(const std::string& kind, const Request& r) {
  if (kind == CLICK) showClickNow(r);
  else if (kind == CIRCLE) showCircleNow(r);
  else showSlideNow(r);
}

// Fills the caller's slot on first use and returns it, placed on the current layer. It returns
// null without a layer or art, and callers then show nothing; a slot left empty is tried again at
// the next request.
std::shared_ptr<platform::MovieClip> HintController::marker(std::shared_ptr<platform::MovieClip>& m) {
  auto layer = container.lock();
  if (!layer) {
    log(this, "no hint layer: the marker is not shown");
    return nullptr;
  }
  if (!m) {
    m = platform::ClassRegistry::instance().create(MARKER_SYMBOL);
    if (!m) {
      log(this, "no marker art", MARKER_SYMBOL);
      return nullptr;
    }
    m->mouseEnabled = false;
    m->mouseChildren = false;
  }
  // Made on first use; a later layer (after a new init) takes the marker over.
  if (m->parent() != layer.get()) layer->addChild(m);
  return m;
}

void HintController::showClickNow(const Request& r) {
  auto m = marker(clickHint);
  if (!m) return;
  m->setX(r.pt.x);
  m->setY(r.pt.y);
  m->setVisible(true);
  m->play();
}

void HintController::showCircleNow(const Request& r) {
  auto m = marker(circleHint);
  if (!m) return;
  m->gotoAndStop(1);
  m->setVisible(true);
  // The old tween drives the same state object, so it has to go before the new centre, radius and
  // angle are written.
  if (circleTween) circleTween->kill();
  auto& st = *circleObj;
  st["angle"] = 0;
  st["x"] = r.pt.x;
  st["y"] = r.pt.y;
  st["radius"] = r.radius;
  // Held weakly so that an endless tween's callback does not keep the marker alive.
  std::weak_ptr<platform::MovieClip> weakMarker = m;
  platform::ValueObject* state = circleObj.get();
  auto place = [weakMarker, state] {
    auto mk = weakMarker.lock();
    if (!mk) return;
    // With radius 50, angle 0 puts the marker 50 to the right of the centre, and a quarter turn
    // puts it at the centre's x with y 50 greater.
    const double a = (*state)["angle"], rad = (*state)["radius"];
    mk->setX((*state)["x"] + rad * std::cos(a));
    mk->setY((*state)["y"] + rad * std::sin(a));
  };
  place();  // at angle 0 now, not wherever the marker stood before the first step
  circleTween = platform::Tweens::fromTo(circleObj, 1.0, {{"angle", 0}}, {{"angle", 2 * std::numbers::pi}},
                                         {.onUpdate = place, .repeat = -1});
}

void HintController::showSlideNow(const Request& r) {
  auto m = marker(slideHint);
  if (!m) return;
  m->gotoAndStop(1);
  // Killed before the marker is placed, so that two endless tweens never pull it towards different
  // points.
  if (slideTween) slideTween->kill();
  m->setX(r.startPt.x);
  m->setY(r.startPt.y);
  m->setVisible(true);
  // Each repeat starts again from the start point, after a half-second rest at the end.
  slideTween = platform::Tweens::fromTo(m, 0.5, {{"x", r.startPt.x}, {"y", r.startPt.y}},
                                        {{"x", r.endPt.x}, {"y", r.endPt.y}},
                                        {.repeat = -1, .repeatDelay = 0.5});
}

// Touches waiting requests only; a marker already on show is hidden by the callers.
void HintController::drop(const std::string& kind, const platform::Object* from) {
  const auto owner = ownerToken(from);
  std::erase_if(listeners[kind], [&](const Request& r) { return sameOwner(r.from, owner); });
}

// The marker is hidden whoever asked for it, while only the waiting requests of the given owner
// are dropped; those of others still show when due.
void HintController::removeClick(const platform::Object* from) {
  if (clickHint) {
    clickHint->setVisible(false);
    clickHint->stop();
  }
  drop(CLICK, from);
}

void HintController::removeCircle(const platform::Object* from) {
  if (circleTween) circleTween->kill();
  circleTween.reset();
  if (circleHint) circleHint->setVisible(false);
  drop(CIRCLE, from);
}

void HintController::removeSlide(const platform::Object* from) {
  if (slideTween) slideTween->kill();
  slideTween.reset();
  if (slideHint) slideHint->setVisible(false);
  drop(SLIDE, from);
}

void HintController::removeAll() {
  removeClick();
  removeCircle();
  removeSlide();
  // The three calls above drop only requests without an owner, so the owned ones are cleared here.
  for (auto& [kind, list] : listeners) list.clear();
}

size_t HintController::pending(const std::string& kind) const {
  // Looks the kind up without adding an empty list for one never queued, which also keeps the
  // method const.
  auto it = listeners.find(kind);
  return it == listeners.end() ? 0 : it->second.size();
}

}  // namespace app::hint
