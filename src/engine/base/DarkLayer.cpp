/*
 * Builds a black rectangle spanning the visible width, then shows or hides the whole layer with
 * the day state. Setup runs once, at construction when already on a stage, otherwise on the first
 * arrival there; later day changes come through onChange, and update only moves the rectangle.
 */
#include "engine/base/DarkLayer.h"

#include "app/DayNightListener.h"
#include "app/ScreenSolution.h"

namespace engine::base {

// A night layer pans with its floor, so the renderer can move last frame's pixels instead of
// drawing again.
DarkLayer::DarkLayer() { setScrollLayer(true); }

void DarkLayer::constructed() {
  if (stage()) {
    platform::Event e(platform::Event::ADDED_TO_STAGE);
    onAdded(e);
  } else {
    addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &DarkLayer::onAdded));
  }
}

void DarkLayer::onAdded(platform::Event&) {
  // A second arrival must not add another rectangle or listener.
  if (setUp_) return;
  setUp_ = true;
  removeEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &DarkLayer::onAdded));
  initUI();
}

void DarkLayer::initUI() {
  setBlendMode(platform::BlendMode::Layer);
  // Runs before the rectangle is added, which therefore stays visible and does not erase.
  for (auto& c : children()) {
    c->setVisible(false);
    c->setBlendMode(platform::BlendMode::Erase);
  }
  auto ss = app::ScreenSolution::getInstance();
  double left = ss->getTopLeft(*this).x;
  // Left -200 and right 1720, for example, give a width of 1920.
  double width = ss->getTopRight(*this).x - left;
  rect_ = platform::make<platform::Shape>();
  rect_->name = "nightRect";
  rect_->graphics.beginFill(0x000000, 0);
  rect_->graphics.drawRect(0, 0, width, HEIGHT);
  rect_->graphics.endFill();
  rect_->setX(left);
  addChildAt(rect_, 0);
  auto dn = app::DayNightListener::getInstance();
  setVisible(!dn->isDay());
  dn->addListener(&DarkLayer::onChange, this);
}

void DarkLayer::onChange(app::Payload&) { setVisible(!app::DayNightListener::getInstance()->isDay()); }

void DarkLayer::update() {
  if (rect_) rect_->setX(app::ScreenSolution::getInstance()->getTopLeft(*this).x);
}

}  // namespace engine::base
