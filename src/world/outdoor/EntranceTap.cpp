/*
 * Turns a press and a release into one tap callback, shared by the doors and the seabed zones.
 * listen() hooks both events on the target; the press stores finger and point, and the release is
 * compared with them in isTap().
 */
#include "world/outdoor/EntranceTap.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Value.h"

namespace world::outdoor {

namespace {
platform::Point stagePointOf(const platform::Event& e) {
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p ? p->stagePoint() : platform::Point{};
}
}  // namespace

int EntranceTap::idOf(const platform::Event& e) {
  int id = app::MouseTouch::touchId(e);
  // Both 0 and the default id become 9999, so a press carrying one and a release carrying the
  // other still match.
  return id == app::Constant::DEFAULT_TOUCHED_ID || id == 0 ? MOUSE_ID : id;
}

void EntranceTap::press(const platform::Event& e) {
  id_ = idOf(e);
  point_ = stagePointOf(e);
}

bool EntranceTap::isTap(const platform::Event& e) const {
  // Without an earlier press there is nothing to compare, so a release that began elsewhere is no
  // tap.
  if (!id_ || idOf(e) != *id_) return false;
  return app::ScreenSolution::getInstance()->designDistance(stagePointOf(e), point_) < TAP_UNITS;
}

void EntranceTap::listen(platform::DisplayObject& target, std::function<void()> onTap) {
  // Both handlers capture this, so the EntranceTap must live as long as they can fire; its users
  // keep it as a member of the target.
  app::MouseTouch::addEventListener(target, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener::fn(&target, [this](platform::Event& e) { press(e); }));
  app::MouseTouch::addEventListener(target, platform::MouseEvent::MOUSE_UP,
                                    platform::EventListener::fn(&target, [this, onTap](platform::Event& e) {
                                      if (isTap(e)) onTap();
                                    }));
}

void askToEnter(platform::DisplayObject& from, const std::string& store) {
  app::ExEvent ask("EnterStore", app::makePayload({{"store", store}}), true);
  from.dispatchEvent(ask);
}

}  // namespace world::outdoor
