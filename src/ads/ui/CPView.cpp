/*
 * Runs a draggable column of icons at the right of the screen. Setup waits for the stage; layout
 * then fits the frame to the screen, and onIcons fills the list and sets its limits minY_ and
 * maxY_. A press makes the view follow the stage's pointer until release, which either clicks the
 * pressed icon or hands the list to the ticker if it was pulled past a limit. Code that moves the
 * list calls update afterwards, so that the icons get the current viewport.
 */
#include "ads/ui/CPView.h"

#include <cmath>

#include "ads/ui/IconItem.h"
#include "app/Log.h"
#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "platform/core/Clock.h"
#include "platform/core/Stage.h"

namespace ads::ui {

using platform::Event;
using platform::EventListener;
using platform::MouseEvent;

void CPView::constructed() {
  // The scales as designed are kept because layout multiplies them; starting from the current
  // scale would compound with every resize.
  if (auto* bg = getChildByName("bg")) bgScaleY_ = bg->scaleY();
  if (auto* m = getChildByName("maskView")) maskScaleY_ = m->scaleY();
  if (auto* f = getChildByName("footer")) footerScaleY_ = f->scaleY();
  if (isOnStage()) {
    Event e(Event::ADDED_TO_STAGE);
    onAdded(e);
  } else {
    addEventListener(Event::ADDED_TO_STAGE, EventListener(this, &CPView::onAdded));
  }
}

void CPView::onAdded(Event&) {
  // Setup must run once only: a second pass would add another list and register the listeners
  // again.
  if (setUp_) return;
  setUp_ = true;
  removeEventListener(Event::ADDED_TO_STAGE, EventListener(this, &CPView::onAdded));
  // Stays hidden until there are icons to show; applyVisibility decides from then on.
  setVisible(false);
  list_ = platform::make<platform::Sprite>();
  list_->name = "list";
  list_->mouseChildren = false;
  auto* maskView = getChildByName("maskView");
  if (maskView) {
    list_->setX(maskView->x() + 85);
    list_->setMask(childAt(getChildIndex(maskView)));
  } else {
    app::log(this, "no maskView");
  }
  // Above the background, below the window's frame and the footer.
  addChildAt(list_, getChildByName("bg") ? getChildIndex(getChildByName("bg")) + 1 : 0);
  app::ScreenSolution::getInstance()->addListener(&CPView::onResize, this);
  layout();
  // Asked for last, because onIcons adds to list_ and measures the mask, so both must be in place.
  CPManager::getInstance()->getCps(CPManager::Consumer(this, &CPView::onIcons));
  addEventListener(MouseEvent::MOUSE_DOWN, EventListener(this, &CPView::onDown));
}

void CPView::onResize(app::Payload&) { layout(); }

void CPView::layout() {
  auto ss = app::ScreenSolution::getInstance();
  setScale(ss->scale);
  setX(ss->curW - 220 * ss->scale);
  // The full screen height, banner band included.
  setY(10 * ss->scaleY);
  // The view itself is scaled by ss->scale, so k cancels that and leaves scaleY on screen. With
  // scale 0.5 and scaleY 0.6, k is 1.2 and the footer sits at 1223.1 in the view, 611.55 on
  // screen, which is 1019.25 * 0.6.
  const double k = ss->scaleY / ss->scale;
  if (auto* bg = getChildByName("bg")) bg->setScaleY(bgScaleY_ * k);
  if (auto* m = getChildByName("maskView")) {
    m->setScaleY(maskScaleY_ * k);
    m->setY(57 * k);
  }
  if (auto* f = getChildByName("footer")) {
    f->setScaleY(footerScaleY_ * k);
    f->setY(1019.25 * k);
  }
  update();
}

void CPView::onIcons(const CPManager::IconList& items) {
  // An icon that has meanwhile been placed under another parent is left there.
  for (auto& it : items_)
    if (it->parent() == list_.get()) list_->removeChild(it.get());
  items_ = items;
  const double s = 150.0 / 190.0;
  for (size_t i = 0; i < items_.size(); ++i) {
    auto& it = items_[i];
    it->setScale(s);
    it->setX(0);
    // Rows are 165 apart: 145, 310, 475 and so on.
    it->setY(145 + 165 * double(i));
    list_->addChild(it);
  }
  maxY_ = list_->y();
  auto* maskView = getChildByName("maskView");
  const double windowH = maskView ? maskView->height() : 0;
  // With a window of 900 and the list at 0, ten icons give 900 - 1795 + 100 = -795, the furthest
  // the list scrolls up. Three icons give 360, which the next test brings down to 0.
  minY_ = windowH - (145 + 165 * double(items_.size())) + 100 - maxY_;
  // A list shorter than its window rests at the top; it has nowhere else to go.
  if (minY_ > maxY_) minY_ = maxY_;
  applyVisibility();
  update();
}

void CPView::setShown(bool shown) {
  shown_ = shown;
  applyVisibility();
}

void CPView::applyVisibility() {
  if (!setUp_) return;
  // Both conditions count, so setShown(true) before the icons arrive takes effect once they do.
  setVisible(shown_ && !items_.empty());
}

void CPView::update() {
  if (!list_) return;
  const auto view = app::ScreenSolution::getInstance()->getViewport(*list_);
  for (auto& it : items_) it->updateView(view);
}

platform::Point CPView::local(const Event& e) const {
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p ? globalToLocal(p->stagePoint()) : platform::Point{};
}

IconItem* CPView::itemAt(const platform::Point& p) const {
  if (!list_) return nullptr;
  for (auto& it : items_) {
    // Item positions are in the list's space and the press is in the view's, so they are converted
    // first. The hit area is a square around the item's origin, reaching HIT_HALF each way.
    const auto c = list_->localTo(this, {it->x(), it->y()});
    if (std::abs(c.x - p.x) < HIT_HALF && std::abs(c.y - p.y) < HIT_HALF) return it.get();
  }
  return nullptr;
}

void CPView::onDown(Event& e) {
  if (!list_) return;
  pressAt_ = last_ = local(e);
  pressTime_ = double(platform::Clock::instance().timer());
  pressed_.reset();
  // itemAt gives a bare pointer; the loop finds its owner so that a weak reference can be kept. If
  // the icons are replaced and freed during the press, onUp then finds none instead of a dangling
  // pointer.
  if (auto* it = itemAt(pressAt_))
    for (auto& p : items_)
      if (p.get() == it) pressed_ = p;
  follow(true);
  // Stops a running return movement, so it does not pull against the finger.
  spring(0);
}

void CPView::onMove(Event& e) {
  const auto p = local(e);
  double dy = p.y - last_.y;
  last_ = p;
  // Past a limit the list moves half as far as the pointer: a further 20 gives 10. Moving back
  // towards the limits is not slowed.
  if ((dy > 0 && list_->y() > maxY_) || (dy < 0 && list_->y() < minY_)) dy /= 2;
  list_->setY(list_->y() + dy);
  update();
}

void CPView::onUp(Event& e) {
  follow(false);
  const auto p = local(e);
  const double elapsed = double(platform::Clock::instance().timer()) - pressTime_;
  auto item = pressed_.lock();
  pressed_.reset();
  // A tap must be both short and nearly still, and must have begun on an icon; anything else ends
  // a drag.
  if (item && elapsed < TAP_MS && std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) < TAP_DISTANCE) {
    item->handleClick();
    return;
  }
  if (list_->y() > maxY_) spring(-1);
  else if (list_->y() < minY_) spring(1);
  else spring(0);
}

void CPView::follow(bool on) {
  // Removes the listeners from the remembered stage, not the current one, since the view may have
  // left it. Doing this first also means a second press never registers them twice.
  if (following_) {
    following_->removeEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &CPView::onMove));
    following_->removeEventListener(MouseEvent::MOUSE_UP, EventListener(this, &CPView::onUp));
    following_ = nullptr;
  }
  if (on && stage()) {
    following_ = stage();
    following_->addEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &CPView::onMove));
    following_->addEventListener(MouseEvent::MOUSE_UP, EventListener(this, &CPView::onUp));
  }
}

void CPView::spring(double speed) {
  auto ticker = app::Ticker::getInstance();
  if (speed == 0) ticker->removeListener(&CPView::onTick, this);
  else if (speed_ == 0) ticker->addListener(&CPView::onTick, this);
  speed_ = speed;
}

void CPView::onTick(app::Payload& tick) {
  if (speed_ == 0 || !list_) return;
  double ny = list_->y() + speed_ * tick.number("dt");
  bool done = false;
  // Stops exactly at the limit: from 30 with maxY_ 0, speed -1 and dt 16, the list goes to 14, and
  // the next step of -2 becomes 0.
  if (speed_ < 0 && ny < maxY_) {
    ny = maxY_;
    done = true;
  } else if (speed_ > 0 && ny > minY_) {
    ny = minY_;
    done = true;
  }
  list_->setY(ny);
  if (done) spring(0);
  update();
}

}  // namespace ads::ui
