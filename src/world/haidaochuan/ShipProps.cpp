/*
 * Runs the ship's tappable props, whose state is mostly the frame they stand on. Clicks start or
 * step an animation, and frame scripts or the ticker bring it to rest. The hatch also re-sorts its
 * parent whenever its depth shape may have changed. The treasure box splits its input: a press on
 * the visible treasure hands it out, while other presses go on to the normal click handling that
 * opens and closes the box.
 */
#include "world/haidaochuan/ShipProps.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/vo/SortChildren.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/common/DepthKeys.h"
#include "world/common/HandOut.h"
#include "world/common/TypeFrameClip.h"

namespace world::haidaochuan {

using app::sound::SoundCtrller;

PirateSuit::PirateSuit() { type = app::Constant::TYPE_PIRATE_SUIT; }

void CangBaoTu::handleClick() { app::Subsystems::online().showHouseAd(); }

// ---- steering wheel ----

void Duo::constructed() {
  Click2Play::constructed();
  // Reaching frame 1 again ends both the turn and its sound, so one click plays the wheel round
  // once.
  addFrameScript(1, [this] {
    stop();
    SoundCtrller::getInstance()->stopFx(FX);
  });
}

void Duo::handleClick() {
  SoundCtrller::getInstance()->showFx(FX);
  play();
}

// ---- deck hatch ----

void FloorEntrance::constructed() {
  Click2Play::constructed();
  addFrameScript(OPEN, [this] {
    stop();
    sortInParent();
  });
  addFrameScript(CLOSED, [this] {
    stop();
    // The jump to frame 1 must come before the sort, because depthRect reads the current frame: 30
    // would give the full bounds, 1 gives the flat edge.
    gotoAndStop(1);
    sortInParent();
  });
}

void FloorEntrance::sortInParent() {
  if (auto* p = parent()) engine::vo::SortChildren::sort(*p, nullptr);
}

// A shut hatch plays from 1 to 11 and rests open; the next click plays from 20 to 30 and back to
// 1. Clicks on other frames do nothing, so a movement can't be interrupted.
void FloorEntrance::handleClick() {
  int f = currentFrame();
  if (f == 1) {
    SoundCtrller::getInstance()->showFx("FX_IRON_DOOR");
    play();
  } else if (f == OPEN) {
    SoundCtrller::getInstance()->showFx("FX_IRON_DOOR");
    gotoAndPlay(CLOSING);
  }
}

std::optional<platform::Rectangle> FloorEntrance::depthRect(const platform::DisplayObject* space) const {
  return currentFrame() <= FLAT_UNTIL ? common::topEdge(*this, space) : getBounds(space);
}

// ---- parrot ----

void Parrot::handleClick() {
  if (currentFrame() == 1) SoundCtrller::getInstance()->showFx("FX_PARROT");
  Click2Play::handleClick();
}

// ---- treasure box ----

void ShipTreasureBox::constructed() {
  Click2Play::constructed();
  mouseChildren = false;
  // Needs a non-empty list, which the default 1, 2, 3 provides.
  treasureType = treasures[index];
  ani_.start(*this);
  app::Ticker::getInstance()->addListener(&ShipTreasureBox::onTick, this);
}

bool ShipTreasureBox::getNumber(std::string_view key, double& out) const {
  if (key == "treasureType") {
    out = treasureType;
    return true;
  }
  return Click2Play::getNumber(key, out);
}

void ShipTreasureBox::handleClick() {
  int f = currentFrame();
  // Ignored while a step is running or from frame 3 on, as onTick takes the box back to frame 1 by
  // itself.
  if (ani_.running() || f >= 3) return;
  if (f == 1) SoundCtrller::getInstance()->showFx("FX_BOX_OPEN");
  gotoAndStop(f + 1);
  ani_.start(*this);
}

void ShipTreasureBox::onTick(app::Payload&) {
  if (!ani_.running()) return;
  auto keep = self();
  if (!ani_.advance() || currentFrame() != 3) return;
  gotoAndStop(1);
  // Moves on to the next treasure and wraps at the end: index 2 of three becomes 3, then 0. With
  // an empty list the index returns to 0 and the box shows EMPTY.
  if (++index >= treasures.size()) index = 0;
  treasureType = treasures.empty() ? EMPTY : treasures[index];
}

void ShipTreasureBox::onDown(platform::Event& e) {
  auto* pic = currentFrame() == 2 && treasureType != EMPTY ? common::treasurePicture(*this) : nullptr;
  if (!pic || !pic->getBounds(nullptr).containsPoint(common::pressPoint(e))) {
    Click2Play::onDown(e);
    return;
  }
  e.stopPropagation();
  // Type 2 gives "ui.haidaochuan::Treasure2"; type 3 gives the suit's own class name.
  auto name = treasureType == SUIT ? std::string(PirateSuit::CLASS_NAME) : TREASURE_PREFIX + std::to_string(treasureType);
  if (index < treasures.size()) treasures.erase(treasures.begin() + long(index));
  // Marks the open box as emptied, so a second press during the same opening takes nothing more.
  // EMPTY also serves as the picture's frame number.
  treasureType = EMPTY;
  pic->gotoAndStop(EMPTY);
  common::handOut(*this, platform::ClassRegistry::instance().create(name), e);
}

// ---- telescope ----

void WangYuanJing::handleClick() {
  // Carries no id, unlike the event a dancer on the stand sends.
  app::ExEvent look("WangYuanJing", app::makePayload(), true);
  dispatchEvent(look);
}

}  // namespace world::haidaochuan
