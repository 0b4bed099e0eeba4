/*
 * Runs each door as a two-frame machine in which the current frame is the only record of open or
 * closed. Opening starts a listener on the shared ticker, which adds up elapsed time and shuts the
 * door again; drops are taken only in between. Taps and drops do not change place themselves but
 * send bubbling events for a parent to act on.
 */
#include "world/outdoor/Doors.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/MouseTouch.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/Person.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "platform/core/Value.h"

namespace world::outdoor {

using engine::base::InteractiveObj;

namespace {
constexpr const char* SEABED = "haidi";
}  // namespace

DoorMachine::DoorMachine(std::string store, DoorZone zone) : store_(std::move(store)), zone_(zone) {
  acceptableList = {app::Constant::TYPE_PERSON};
}

// The ticker was given this raw pointer, so a door destroyed while open must withdraw it.
DoorMachine::~DoorMachine() { listenTicks(false); }

void DoorMachine::constructed() {
  gotoAndStop(CLOSED);
  tap_.listen(*this, [this] { onTap(); });
}

void DoorMachine::onTap() {
  if (isOpen()) {
    // Entering leaves the timer alone, so a tap on an open door does not keep it open longer.
    askToEnter(*this, store_);
    return;
  }
  gotoAndStop(OPEN);
  app::sound::SoundCtrller::getInstance()->showFx("FX_DOOR");
  times = 0;
  listenTicks(true);
}

void DoorMachine::listenTicks(bool on) {
  // Keeps add and remove paired: asking twice for the same state does nothing, so time is not
  // counted double.
  if (on == ticking_) return;
  ticking_ = on;
  auto t = app::Ticker::getInstance();
  if (on) t->addListener(&DoorMachine::onTick, this);
  else t->removeListener(&DoorMachine::onTick, this);
}

void DoorMachine::onTick(app::Payload& tick) {
  // The time runs on while the player is inside a place.
  times += tick.number("dt");
  if (times < OPEN_MS) return;
  listenTicks(false);
  gotoAndStop(CLOSED);
}

bool DoorMachine::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view || !isOpen()) return false;
  platform::Point o = engine::base::positionIn(*item.view, *this);
  // All three limits are exclusive: with minX -145 and maxX 75, an origin at x 75 is refused and
  // 74 passes.
  return o.x > zone_.minX && o.x < zone_.maxX && o.y < zone_.maxY;
}

void DoorMachine::handleDrop(engine::vo::TouchedPointItem& item) {
  auto person = std::dynamic_pointer_cast<engine::Person>(item.view);
  if (!person) return;
  // It waits inside the door until the world view moves it into the place at full black.
  engine::base::moveInto(*this, *person);
  auto data = app::makePayload({{"store", store_}});
  data->setObject("person", person);
  app::ExEvent in("PersonInDoor", data, true);
  dispatchEvent(in);
}

void HaiDiDoor::constructed() {
  tap_.listen(*this, [this] { askToEnter(*this, SEABED); });
}

void HaiDiClick::constructed() {
  tap_.listen(*this, [this] { askToEnter(*this, SEABED); });
}

}  // namespace world::outdoor
