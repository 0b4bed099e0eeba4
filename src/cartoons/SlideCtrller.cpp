/*
 * Moves one view along one axis by drag, spring-back, fling or tween. onPress() notes the pointer
 * and hooks the stage, onStageMove() only stores the newest position, and onFrame() applies it
 * once a frame and measures the speed. On release stopDrag() unhooks everything, then settle()
 * tweens back to a bound or starts a fling that onTick() slows down. A press, reset() or slideTo()
 * stops a running fling first, so that two movers do not write the same coordinate. The view and
 * hit area are raw pointers, paired with life tokens that tell when they are gone.
 */
#include "cartoons/SlideCtrller.h"

#include <cmath>

#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/tween/Tween.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

// Without a separate hit area the view itself takes the presses.
SlideCtrller::SlideCtrller(platform::DisplayObject* view, std::string axis, double initVal, double minV, double maxV,
                           platform::DisplayObject* hitArea)
    : minVal(minV), maxVal(maxV), view_(view), hit_(hitArea ? hitArea : view), axis_(std::move(axis)),
      initVal_(initVal) {
  if (view_) viewLife_ = view_->lifeToken();
  if (hit_) hitLife_ = hit_->lifeToken();
}

std::shared_ptr<SlideCtrller> SlideCtrller::make(platform::DisplayObject* view, const std::string& axis,
                                                 double initVal, double minV, double maxV,
                                                 platform::DisplayObject* hitArea) {
  auto s = platform::make<SlideCtrller>(view, axis, initVal, minV, maxV, hitArea);
  s->start();
  return s;
}

// The stage, the frame event, the ticker and the hit area may all hold callbacks to this object,
// so each is unhooked before it goes.
SlideCtrller::~SlideCtrller() {
  stopDrag();
  stopFling();
  if (hit_ && !hitLife_.expired())
    app::MouseTouch::removeEventListener(*hit_, MouseEvent::MOUSE_DOWN, EventListener(this, &SlideCtrller::onPress));
}

void SlideCtrller::start() {
  if (hit_ && !hitLife_.expired())
    app::MouseTouch::addEventListener(*hit_, MouseEvent::MOUSE_DOWN, EventListener(this, &SlideCtrller::onPress));
}

double SlideCtrller::value() const {
  if (!view_ || viewLife_.expired()) return 0;
  return axis_ == "x" ? view_->x() : view_->y();
}

void SlideCtrller::setValue(double v) {
  if (!view_ || viewLife_.expired()) return;
  if (axis_ == "x") view_->setX(v);
  else view_->setY(v);
}

void SlideCtrller::reset() {
  stopFling();
  // A tween left running would carry the view away again after the jump to the initial value.
  if (view_ && !viewLife_.expired()) platform::Tweens::killTweensOf(view_, {axis_});
  setValue(initVal_);
}

void SlideCtrller::slideTo(double v) {
  stopFling();
  if (!view_ || viewLife_.expired()) return;
  platform::Tweens::to(view_, 0.3, {{axis_, v}});
}

// Stage points become parent coordinates, the space in which the view's x and y are written. Under
// a parent scaled to 0.5, a 10 unit move on the stage is 20 here, so the view keeps up with the
// finger.
platform::Point SlideCtrller::inParent(double sx, double sy) const {
  if (!view_ || viewLife_.expired() || !view_->parent()) return {sx, sy};
  return view_->parent()->globalToLocal({sx, sy});
}

void SlideCtrller::onPress(platform::Event& e) {
  auto* p = dynamic_cast<platform::PointerEvent*>(&e);
  // The finger that started a drag keeps it until it is lifted.
  if (!p || dragging_ || !view_ || viewLife_.expired() || !view_->stage()) return;
  stopFling();
  platform::Tweens::killTweensOf(view_, {axis_});
  pointerId_ = p->touchPointID;
  pointer_ = {p->stageX, p->stageY};
  // start_ stays fixed for the report to the client, while last_ advances with every frame of the
  // drag.
  start_ = last_ = inParent(p->stageX, p->stageY);
  speed_ = 0;
  stamp_ = platform::Clock::instance().now();
  dragging_ = true;
  stage_ = view_->stage();
  // The release ends the drag wherever it happens, so the stage hears it, through the same
  // adapter as the press so that every finger reports with its own id.
  app::MouseTouch::listenMoveAndUp(*stage_, true, EventListener(this, &SlideCtrller::onStageMove),
                                   EventListener(this, &SlideCtrller::onStageUp));
  view_->addEventListener(platform::Event::ENTER_FRAME, EventListener(this, &SlideCtrller::onFrame));
}

// The pointer of the press, or null for another one.
const platform::PointerEvent* SlideCtrller::ownPointer(const platform::Event& e) const {
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p && p->touchPointID == pointerId_ ? p : nullptr;
}

void SlideCtrller::onStageMove(platform::Event& e) {
  if (auto* p = ownPointer(e)) pointer_ = {p->stageX, p->stageY};
}

void SlideCtrller::onFrame(platform::Event&) {
  if (!dragging_) return;
  const double now = platform::Clock::instance().now();
  const double dt = now - stamp_;
  stamp_ = now;
  const auto p = inParent(pointer_.x, pointer_.y);
  // Positive when the pointer moves towards lower values. From 100 to 90 over a time of 20, delta
  // is 10 and the speed 0.5, and a view at -50 goes to -60.
  const double delta = along(last_) - along(p);
  // A frame with no elapsed time keeps the previous speed instead of dividing by zero.
  if (dt > 0) speed_ = delta / dt;
  const double v = value();
  // The half rate already applies exactly on a bound: with minVal at -600, a view at -600 and a
  // delta of 10 goes to -605.
  setValue(v <= minVal || v >= maxVal ? v - delta * 0.5 : v - delta);
  last_ = p;
}

void SlideCtrller::onStageUp(platform::Event& e) {
  auto* p = ownPointer(e);
  if (!dragging_ || !p) return;
  pointer_ = {p->stageX, p->stageY};
  const auto end = inParent(pointer_.x, pointer_.y);
  stopDrag();
  settle();
  // The client is told last, so a slideTo() made from its handler can stop the fling that settle()
  // has just started.
  if (client) client->handleSlideTouch(start_, end);
}

void SlideCtrller::stopDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (stage_)
    app::MouseTouch::listenMoveAndUp(*stage_, false, EventListener(this, &SlideCtrller::onStageMove),
                                     EventListener(this, &SlideCtrller::onStageUp));
  stage_ = nullptr;
  if (view_ && !viewLife_.expired())
    view_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &SlideCtrller::onFrame));
}

// A view resting exactly on a bound counts as inside and flings too; the first tick ends it if the
// speed points outwards.
void SlideCtrller::settle() {
  const double v = value();
  if (v < minVal) platform::Tweens::to(view_, 0.3, {{axis_, minVal}});
  else if (v > maxVal) platform::Tweens::to(view_, 0.3, {{axis_, maxVal}});
  else {
    flinging_ = true;
    app::Ticker::getInstance()->addListener(&SlideCtrller::onTick, this);
  }
}

void SlideCtrller::stopFling() {
  if (!flinging_) return;
  flinging_ = false;
  app::Ticker::getInstance()->removeListener(&SlideCtrller::onTick, this);
}

void SlideCtrller::onTick(app::Payload& data) {
  if (!flinging_) return;
  const double dt = data.number("dt");
  // A NaN would fail both bound tests and the stop test below, so the fling would never end.
  if (std::isnan(speed_)) speed_ = 0;
  const double v = value() - speed_ * dt;
  if (v <= minVal) {
    setValue(minVal);
    stopFling();
  } else if (v >= maxVal) {
    setValue(maxVal);
    stopFling();
  } else {
    setValue(v);
    speed_ *= 0.7;
    // The speed falls to 0.7 of itself each tick, whatever dt is, and the fling ends below 0.01.
    // Starting from 1 that takes 13 ticks, unless a bound is reached sooner.
    if (std::abs(speed_) * 1000 < 10) stopFling();
  }
}

}  // namespace cartoons
