/*
 * Puts a dimmed sheet and the popup's view into one box, which show adds to the container and hide
 * takes out again. init must come first, as it builds the box, and layout must follow it to draw
 * the sheet and set the scale that the opening animation ends at. The video button leads on to the
 * film list.
 */
#include "cartoons/NewVideoHint.h"

#include "cartoons/MoviesController.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"
#include "platform/tween/Tween.h"

namespace cartoons {

using platform::EventListener;

std::shared_ptr<NewVideoHint> NewVideoHint::getInstance() {
  return platform::Single<NewVideoHint>::get();
}

void NewVideoHint::init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
                        const std::shared_ptr<platform::DisplayObjectContainer>& container) {
  view_ = view;
  container_ = container;
  box_ = platform::make<platform::Sprite>();
  dim_ = platform::make<platform::Shape>();
  // Added before the view, so the sheet lies beneath it.
  box_->addChild(dim_);
  if (!view_) return;
  showFrame(part(view_.get(), "txt"), movieLangFrame());
  if (auto* b = part(view_.get(), "btnVideo"))
    b->addEventListener(platform::MouseEvent::CLICK, EventListener(this, &NewVideoHint::onVideo));
  if (auto* b = part(view_.get(), "btnClose"))
    b->addEventListener(platform::MouseEvent::CLICK, EventListener(this, &NewVideoHint::onClose));
  box_->addChild(view_);
}

void NewVideoHint::layout(double w, double h) {
  if (dim_) {
    // Cleared first, because a second layout would otherwise draw another half-transparent sheet
    // over the first and darken it.
    dim_->graphics.clear();
    dim_->graphics.beginFill(0x222222, 0.5);
    dim_->graphics.drawRect(0, 0, w, h);
    dim_->graphics.endFill();
  }
  if (!view_) return;
  scale_ = w / 1920;
  view_->setScale(scale_);
  view_->setX(w / 2);
  view_->setY(h / 2);
}

void NewVideoHint::show() {
  auto c = container_.lock();
  if (!c || !box_) return;
  c->addChild(box_);
  if (!view_) return;
  // The laid-out scale, not the present one: a second show mid-pop must not shrink it for good.
  view_->setScale(0);
  platform::TweenOptions o;
  o.ease = platform::Ease::backOut(1.8);
  // Grows from nothing to scale_ in 0.6 seconds, and backOut carries it slightly past that size
  // before it settles.
  platform::Tweens::to(view_, 0.6, {{"scaleX", scale_}, {"scaleY", scale_}}, o);
}

void NewVideoHint::hide() {
  if (box_ && box_->parent()) box_->parent()->removeChild(box_.get());
}

void NewVideoHint::onVideo(platform::Event&) {
  // The box must leave the container first: the controller records and hides the container's
  // children when it opens, and would otherwise bring the popup back on closing.
  hide();
  MoviesController::getInstance()->show();
}

void NewVideoHint::onClose(platform::Event&) { hide(); }

}  // namespace cartoons
