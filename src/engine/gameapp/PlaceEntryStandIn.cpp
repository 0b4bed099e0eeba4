/*
 * Lays out one labelled button per place id and turns a click into an EnterStore event carrying
 * that id. The id travels in the button's name, so build and onClick must agree on the prefix.
 */
#include "engine/gameapp/PlaceEntryStandIn.h"

#include "app/ExEvent.h"
#include "app/MouseTouch.h"
#include "platform/core/PointerEvent.h"

namespace engine::gameapp {

void PlaceEntryStandIn::build(const std::vector<std::string>& placeIds) {
  name = "placeEntryStandIn";
  double x0 = GAP;
  for (auto& id : placeIds) {
    auto b = platform::make<platform::Sprite>();
    b->name = "enter_" + id;
    b->x = x0, b->y = GAP;
    b->graphics.beginFill(0xffffff, 0.85);
    b->graphics.drawRoundRect(0, 0, BUTTON_W, BUTTON_H, 16, 16);
    b->graphics.endFill();
    b->graphics.drawText(id, {0, 0, BUTTON_W, BUTTON_H}, 24, 0x333333);
    b->mouseChildren = false;
    app::MouseTouch::addEventListener(*b, platform::MouseEvent::CLICK,
                                      platform::EventListener(this, &PlaceEntryStandIn::onClick));
    addChild(b);
    // Left edges run 10, 220, 430: a width of 200 plus a gap of 10.
    x0 += BUTTON_W + GAP;
  }
}

void PlaceEntryStandIn::onClick(platform::Event& e) {
  auto* b = e.currentTargetAs<platform::DisplayObject>();
  if (!b || b->name.rfind("enter_", 0) != 0) return;
  // The prefix has six characters, so enter_haidi yields haidi.
  platform::Value v{{"store", b->name.substr(6)}};
  app::ExEvent ask("EnterStore", app::makePayload(v), true);
  b->dispatchEvent(ask);
}

}  // namespace engine::gameapp
