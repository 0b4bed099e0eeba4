/*
 * Picks its frame from the unlock flag once, and from then on the current frame is the state that
 * taps and drops test through shown(). A press is stored with its finger, time and place, and the
 * matching release is measured against that record before a bubbling EnterStore goes out. A
 * dropped character passes canAcceptItem, then handleDrop sets it on the deck and sends a bubbling
 * PersonInDoor that carries it.
 */
#include "world/outdoor/BoatEntrance.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Value.h"

namespace world::outdoor {

using engine::base::InteractiveObj;

HaiDaoChuanEntrance::HaiDaoChuanEntrance() { acceptableList = {app::Constant::TYPE_PERSON}; }

void HaiDaoChuanEntrance::constructed() {
  gotoAndStop(app::GameData::isBoatUnlocked ? 2 : 1);
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &HaiDaoChuanEntrance::onDown));
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_UP,
                                    platform::EventListener(this, &HaiDaoChuanEntrance::onUp));
}

void HaiDaoChuanEntrance::update() {
  // Repeated calls do nothing once the ship shows, so the sound plays only at the reveal. The
  // unlock flag is not written here, only read in constructed().
  if (shown()) return;
  gotoAndStop(2);
  app::sound::SoundCtrller::getInstance()->showFx("FX_BOAT_SHOW_UP");
}

void HaiDaoChuanEntrance::onDown(platform::Event& e) {
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  press_ = Press{app::MouseTouch::touchId(e), platform::Clock::instance().timer(),
                 pe ? pe->stagePoint() : platform::Point{}};
}

void HaiDaoChuanEntrance::onUp(platform::Event& e) {
  if (!press_ || app::MouseTouch::touchId(e) != press_->id) return;
  auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
  platform::Point pt = pe ? pe->stagePoint() : platform::Point{};
  if (platform::Clock::instance().timer() - press_->time > TAP_MS) return;
  if (app::ScreenSolution::getInstance()->designDistance(pt, press_->pt) > TAP_UNITS) return;
  press_.reset();
  if (!shown()) return;
  app::ExEvent enter("EnterStore", app::makePayload({{"store", PLACE}}), true);
  dispatchEvent(enter);
}

bool HaiDaoChuanEntrance::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  if (!shown() || !obj) return false;
  auto r = obj->getValidRect(this);
  // The rectangle's middle decides, with the right and bottom limits excluded: x -480 and width 80
  // give -440, left of -433, so that drop is refused.
  double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  return cx >= DECK_LEFT && cx < DECK_RIGHT && cy >= DECK_TOP && cy < DECK_BOTTOM;
}

void HaiDaoChuanEntrance::handleDrop(engine::vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  if (!obj) return;
  auto keep = item.view;
  engine::base::moveInto(*this, *obj);
  // Must follow the move, since DECK_Y is in the ship's own coordinates: a y of 10 becomes 24,
  // while 60 stays.
  if (obj->y() < DECK_Y) obj->moveTo(obj->x(), DECK_Y);
  auto data = app::makePayload({{"store", PLACE}});
  data->setObject("person", item.view);
  app::ExEvent in("PersonInDoor", data, true);
  dispatchEvent(in);
}

}  // namespace world::outdoor
