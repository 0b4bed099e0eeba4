/*
 * Counts taps on the play button, flips the button between frames 1 and 2 and tweens the sun's
 * alpha, and registers the scene class as demo::Scene.
 */
#include "platform/headless/DemoScene.h"

#include "platform/core/Log.h"
#include "platform/core/PointerEvent.h"
#include "platform/tween/Tween.h"

namespace platform {

void DemoScene::constructed() {
  if (auto* btn = getChildByName("btnPlay")) {
    btn->addEventListener(MouseEvent::CLICK, EventListener(this, &DemoScene::onTap));
    if (auto* s = dynamic_cast<Sprite*>(btn)) s->buttonMode = true;
  }
  addEventListener("DemoReady", EventListener(this, &DemoScene::onReady));
}

void DemoScene::onReady(Event&) { trace("[demo::Scene] ready"); }

void DemoScene::onTap(Event&) {
  ++taps;
  if (auto* btn = child<MovieClip>("btnPlay")) btn->gotoAndStop(btn->currentFrame() == 1 ? 2 : 1);
  // Odd taps fade the sun to 0.2 and even taps bring it back to 1, so a second tap undoes the
  // first.
  if (auto* sun = getChildByName("sun")) Tweens::to(sun, 0.5, {{"alpha", taps % 2 ? 0.2 : 1.0}});
  trace("[demo::Scene] tap " + std::to_string(taps));
}

void registerPlatformDemo(ClassRegistry& registry) { registry.add<DemoScene>("demo::Scene"); }

}  // namespace platform
