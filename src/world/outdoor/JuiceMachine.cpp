/*
 * Runs the juicer as a two-state machine: idle on frame 1, running on frame 2. A dropped fruit
 * starts the sound and a tick listener, the ticks add up the time, and finish undoes all of it
 * before asking the parent stand for the juice.
 */
#include "world/outdoor/JuiceMachine.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "world/outdoor/Fruit.h"
#include "world/outdoor/FruitStore.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

JuiceMachine::JuiceMachine() { acceptableList = {app::Constant::TYPE_FRUIT}; }

JuiceMachine::~JuiceMachine() {
  if (isRunning) app::sound::SoundCtrller::getInstance()->stopFx(SOUND);
}

void JuiceMachine::constructed() { gotoAndStop(1); }

bool JuiceMachine::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  // A running juicer refuses everything, so fruitType cannot change before its juice is made.
  if (isRunning || !item.view) return false;
  return validRectIn(*item.view, *this).intersects({HIT_X, HIT_Y, HIT_W, HIT_H});
}

void JuiceMachine::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  auto* fruit = dynamic_cast<Fruit*>(view.get());
  if (!fruit) {
    app::log(this, "only fruit goes into the juicer");
    return;
  }
  // The colour art on frame 2 reads the type as it is built.
  fruitType = fruit->fruitType;
  isRunning = true;
  // fruitType must be set before this jump, or the colour would be that of the previous fruit.
  gotoAndStop(2);
  times = 0;
  app::sound::SoundCtrller::getInstance()->showFx(SOUND, 0);
  app::Ticker::getInstance()->addListener(&JuiceMachine::onTick, this);
  fruit->reborn();
}

void JuiceMachine::onTick(app::Payload& tick) {
  times += tick.number("dt");
  // With ticks of 16 ms the run ends on the 157th, at 2512 ms.
  if (times >= RUN_MS) finish();
}

void JuiceMachine::finish() {
  app::Ticker::getInstance()->removeListener(&JuiceMachine::onTick, this);
  isRunning = false;
  gotoAndStop(1);
  app::sound::SoundCtrller::getInstance()->stopFx(SOUND);
  if (auto* stand = dynamic_cast<FruitStore*>(parent())) stand->createJucie(fruitType);
  else app::log(this, "not on a juice stand; no juice made");
}

}  // namespace world::outdoor
