/*
 * Gives the dolphin its three tricks: juggling and hoop spinning begin with a dropped toy, the
 * jump with an action sent by the pool. Each runs through ShowAnimal and comes back to one ending
 * step that hands over the medal. The spin also registers a looping sound, which has to be removed
 * both when the trick ends and when the dolphin is destroyed in the middle of it.
 */
#include "world/biaoyanguan/HaiTun.h"

#include <cmath>

#include "app/Constant.h"
#include "app/sound/SoundCtrller.h"
#include "app/sound/ViewAndSound.h"
#include "engine/base/Reparent.h"
#include "platform/tween/Tween.h"
#include "world/biaoyanguan/ShowItems.h"

namespace world::biaoyanguan {

using app::Constant;
using app::sound::ViewAndSound;
using platform::Point;

HaiTun::HaiTun() {
  type = Constant::TYPE_HAI_TUN;
  acceptableList = {Constant::TYPE_BALL, Constant::TYPE_HU_LA_QUAN, Constant::TYPE_FISH};
}

// Destruction in mid-spin bypasses trickEnded, so the loop registered by handleDrop is removed
// here too.
HaiTun::~HaiTun() {
  if (currentFrame() == HOOP && trick()) ViewAndSound::getInstance()->removeItem(FX_HU_LA_QUAN);
}

// Makes the hoop kind readable by name; every other key is left to the base class.
bool HaiTun::getNumber(std::string_view key, double& out) const {
  if (key == "huLaQuanType") {
    out = huLaQuanType;
    return true;
  }
  return ShowAnimal::getNumber(key, out);
}

// The box for a ball is centred on (56, -80) and the one for a hoop on (11, -35), both in the
// dolphin's coordinates. They reach 150 sideways but only 50 vertically, so a ball at y -120 fits
// and one at -140 does not. Fish use a circle of radius 100 around (210, -37).
bool HaiTun::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view || !isIdle()) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  int kind = kindOf(item.view.get());
  if (kind == Constant::TYPE_BALL) return std::abs(o.x - 56) < 150 && std::abs(o.y + 80) < 50;
  if (kind == Constant::TYPE_HU_LA_QUAN) return std::abs(o.x - 11) < 150 && std::abs(o.y + 35) < 50;
  if (kind == Constant::TYPE_FISH) return std::hypot(o.x - 210, o.y + 37) < 100;
  return false;
}

void HaiTun::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  int kind = kindOf(view.get());
  if (kind == Constant::TYPE_FISH) {
    if (auto* fish = dynamic_cast<engine::base::InteractiveObj*>(view.get())) eatFish(*fish);
  } else if (auto* ball = dynamic_cast<Ball*>(view.get())) {
    ballType = ball->objType;
    takeToy(view, JUGGLE);
  } else if (auto* hoop = dynamic_cast<HuLaQuan*>(view.get())) {
    // The kind is stored before the trick starts, so the spin has the new hoop's value from the
    // outset.
    huLaQuanType = hoop->objType;
    // The whirr sounds for the whole spin while the hall is shown, wherever it is scrolled to,
    // and is silent while the hall is not shown (the spin waits then too).
    ViewAndSound::getInstance()->addItem(self(), FX_HU_LA_QUAN, ViewAndSound::Heard::InTree);
    takeToy(view, HOOP);
  }
}

void HaiTun::doAction(const platform::Value& action) {
  ShowAnimal::doAction(action);
  std::string word = actionType(action);
  auto* water = getChildByName("water");
  if (word == "SELECTED") {
    if (water) water->setVisible(false);
  } else if (word == "RELEASED" || word == "DragStop") {
    // The water comes back on release itself, because the pool sends its InWater action to other
    // animals and toys but not to the dolphin.
    if (water) water->setVisible(true);
  } else if (word == "zuanQuan") {
    platform::Tweens::killTweensOf(this);
    // Killing a tween leaves its properties wherever they had got to, so the scale is put back to
    // 1 before the jump.
    setScale(1);
    startTrick(JUMP);
  }
}

void HaiTun::soundsAt(int frame, int inner) {
  auto snd = app::sound::SoundCtrller::getInstance();
  if (frame == JUGGLE && (inner == 10 || inner == 37 || inner == 56)) snd->showFx(FX_HIT_BALL);
  else if (frame == JUMP && inner == 46) snd->showFx(FX_RU_SHUI);
}

void HaiTun::trickEnded(int frame) {
  if (frame == HOOP) {
    ViewAndSound::getInstance()->removeItem(FX_HU_LA_QUAN);
    giveToyBack({0, 0});
  } else if (frame == JUGGLE) {
    app::sound::SoundCtrller::getInstance()->stopFx(FX_HIT_BALL);
    giveToyBack({0, 0});
  }
  // Reached by the jump as well, which has no toy to return.
  awardShowMedal();
}

}  // namespace world::biaoyanguan
