/*
 * Records an element's design position and scale, then recomputes its place from those records at
 * the start and on each resize. The constructor starts at once for an element on the stage and
 * otherwise waits for its arrival. Since update() moves the element, the object must be made while
 * the element still stands at its design point.
 */
#include "app/AutoResize.h"

#include "app/ScreenSolution.h"

namespace app {

AutoResize::AutoResize(const std::shared_ptr<platform::DisplayObject>& item) : target_(item) {
  if (!item) return;
  sX = item->x();
  sY = item->y();
  baseScaleX = item->scaleX();
  baseScaleY = item->scaleY();
  if (item->isOnStage()) start();
  else item->addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &AutoResize::onAdded));
}

AutoResize::~AutoResize() { destroy(); }

// Setting a policy moves nothing by itself; it takes effect at the next update(), setSPoint() or
// resize.
void AutoResize::setXPolicy(int type, double relativeX) {
  xType = type;
  rX = relativeX;
}

void AutoResize::setYPolicy(int type, double relativeY) {
  yType = type;
  rY = relativeY;
}

void AutoResize::setSPoint(double x, double y) {
  sX = x;
  sY = y;
  update();
}

void AutoResize::onAdded(platform::Event&) { start(); }

void AutoResize::start() {
  if (running_ || !target_) return;
  running_ = true;
  target_->removeEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &AutoResize::onAdded));
  target_->addEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &AutoResize::onRemoved));
  ScreenSolution::getInstance()->addListener(&AutoResize::onResize, this);
  update();
}

void AutoResize::onRemoved(platform::Event&) { destroy(); }

void AutoResize::onResize(Payload&) { update(); }

void AutoResize::update() {
  // Without a parent there is no space to convert from, so an early setSPoint() only stores the
  // point.
  if (!target_ || !target_->parent()) return;
  auto ss = ScreenSolution::getInstance();
  auto* parent = target_->parent();
  if (autoScale) {
    // Multiplying the recorded scale keeps resizes from compounding: a base of 0.5 at scale 1.2
    // gives 0.6 every time.
    target_->setScaleX(baseScaleX * ss->scale);
    target_->setScaleY(baseScaleY * ss->scale);
  }
  const platform::Point p = parent->localToGlobal({sX, sY});
  // With rX 1920, p.x 1820, scaleX 1.25 and scale 1, the relative policy gives 2400 - 100 = 2300,
  // keeping the 100-unit gap to the anchor; the proportional one gives 2275.
  const double stageX = xType == TYPE_RELATIVE ? rX * ss->scaleX - (rX - p.x) * ss->scale : p.x * ss->scaleX;
  const double stageY = yType == TYPE_RELATIVE ? rY * ss->scaleY - (rY - p.y) * ss->scale : p.y * ss->scaleY;
  const platform::Point local = parent->globalToLocal({stageX, stageY});
  target_->setX(local.x);
  target_->setY(local.y);
  // Bottom-anchored elements keep their distance to the bottom whatever the banner does.
  if (!(yType == TYPE_RELATIVE && rY == 1080)) target_->setY(target_->y() + ss->yPlaceHolder);
}

void AutoResize::destroy() {
  // Makes a repeat call harmless: the destructor comes here again after a removal from the stage
  // has already let the target go.
  if (!target_) return;
  target_->removeEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &AutoResize::onAdded));
  target_->removeEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &AutoResize::onRemoved));
  if (running_) ScreenSolution::getInstance()->removeListener(&AutoResize::onResize, this);
  running_ = false;
  target_.reset();
}

}  // namespace app
