/*
 * Cycles a projector through its animals and its on and off states, using the frame as the state.
 * handleClick acts only on the two resting frames, so taps during a switch do nothing. switchTo
 * shows a switching frame and starts its animation, and onTick moves on to the resting frame when
 * that ends.
 */
#include "world/kejiguan/QuanXiTouYing.h"

#include "app/Log.h"
#include "app/Ticker.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"

namespace world::kejiguan {

using app::rewards::RewardsCollection;

void QuanXiTouYing::constructed() {
  Click2Play::constructed();
  app::Ticker::getInstance()->addListener(&QuanXiTouYing::onTick, this);
}

QuanXiTouYing::~QuanXiTouYing() { app::Ticker::getInstance()->removeListener(&QuanXiTouYing::onTick, this); }

bool QuanXiTouYing::getNumber(std::string_view key, double& out) const {
  if (key == "animalType") {
    out = animalType;
    return true;
  }
  return Click2Play::getNumber(key, out);
}

platform::MovieClip* QuanXiTouYing::animalClip() const {
  const platform::DisplayObjectContainer* c = this;
  // Goes down one "view" per pass and stops at null if a level is missing or is no container.
  for (int i = 0; i < 3 && c; ++i) c = dynamic_cast<const platform::DisplayObjectContainer*>(c->getChildByName("view"));
  return const_cast<platform::MovieClip*>(dynamic_cast<const platform::MovieClip*>(c));
}

void QuanXiTouYing::handleClick() {
  auto* sound = app::sound::SoundCtrller::getInstance().get();
  int f = currentFrame();
  if (f == FRAME_ON) {
    ++animalType;
    // Taps take 1 to 2 and 2 to 3; the next makes 4, which is past ANIMALS and switches off. It
    // stays 4 until switching on resets it.
    if (animalType > ANIMALS) {
      auto rewards = RewardsCollection::getInstance();
      if (!rewards->hasGot(RewardsCollection::MEDAL_TECH)) rewards->show(RewardsCollection::MEDAL_TECH);
      sound->showFx(FX_OFF);
      switchTo(FRAME_GOING_OFF);
      return;
    }
    sound->showFx("FX_CLICK");
    if (auto* animal = animalClip()) animal->nextFrame();
    else app::log(this, "no projected animal in the art");
  } else if (f == FRAME_OFF) {
    // Reset before the frame changes, so a clip that reads the number on the way in finds animal
    // 1.
    animalType = 1;
    sound->showFx(FX_ON);
    switchTo(FRAME_GOING_ON);
  }
}

void QuanXiTouYing::switchTo(int frame) {
  gotoAndStop(frame);
  // Without the animation the switch is over at once.
  if (!ani_.start(*this)) gotoAndStop(frame == FRAME_GOING_OFF ? FRAME_OFF : FRAME_ON);
}

void QuanXiTouYing::onTick(app::Payload&) {
  if (!ani_.running()) return;
  auto keep = self();
  if (!ani_.advance()) return;
  gotoAndStop(currentFrame() == FRAME_GOING_OFF ? FRAME_OFF : FRAME_ON);
}

}  // namespace world::kejiguan
