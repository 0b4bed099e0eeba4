/*
 * Sets the layer up once, as soon as it is on the stage, because the setup measures the visible
 * screen in the layer's own coordinates. After that the day/night listener switches visibility,
 * while update() moves the rectangle back to the screen's left edge after a pan.
 */
#include "engine/base/DarkLayer.h"

#include "app/DayNightListener.h"
#include "app/ScreenSolution.h"

namespace engine::base {

// A night layer pans with its floor, so the renderer can move last frame's pixels instead of
// drawing again.
DarkLayer::DarkLayer() { scrollLayer = true; }

void DarkLayer::constructed() {
  // When already on the stage, no further added event can be counted on, so the handler is called
  // directly.
  if (stage()) {
    platform::Event e(platform::Event::ADDED_TO_STAGE);
    onAdded(e);
  } else {
    addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &DarkLayer::onAdded));
  }
}

void DarkLayer::onAdded(platform::Event&) {
  // A second pass would add another rectangle and register the listener again.
  if (setUp_) return;
  setUp_ = true;
  removeEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &DarkLayer::onAdded));
  initUI();
}

void DarkLayer::initUI() {
  blendMode = platform::BlendMode::Layer;
  // This runs before the rectangle is added, so the rectangle is neither hidden nor set to erase.
  for (auto& c : children()) {
    c->visible = false;
    c->blendMode = platform::BlendMode::Erase;
  }
  auto ss = app::ScreenSolution::getInstance();
  double left = ss->getTopLeft(*this).x;
  double width = ss->getTopRight(*this).x - left;
  rect_ = platform::make<platform::Shape>();
  rect_->name = "nightRect";
  rect_->graphics.beginFill(0x000000, 0);
  rect_->graphics.drawRect(0, 0, width, HEIGHT);
  rect_->graphics.endFill();
  rect_->x = left;
  addChildAt(rect_, 0);
  auto dn = app::DayNightListener::getInstance();
  visible = !dn->isDay();
  dn->addListener(&DarkLayer::onChange, this);
}

void DarkLayer::onChange(app::Payload&) { visible = !app::DayNightListener::getInstance()->isDay(); }

void DarkLayer::update() {
  if (rect_) rect_->x = app::ScreenSolution::getInstance()->getTopLeft(*this).x;
}

}  // namespace engine::base
