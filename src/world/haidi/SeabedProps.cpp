/*
 * Taps here drive timelines, and what a tap does depends on the frame on show. The wreck and the
 * shell play on their own and are halted by frame scripts, while the box has its inner animation
 * stepped from the ticker. Box and shell also hand out one thing each, guarded by treasureType and
 * by the count of openings, and both report a state number through getNumber.
 */
#include "world/haidi/SeabedProps.h"

#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/InteractiveObj.h"
#include "engine/clothesstore/Cloth.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/common/Awards.h"
#include "world/common/HandOut.h"
#include "world/common/TypeFrameClip.h"

namespace world::haidi {

using app::sound::SoundCtrller;

// ---- wreck ----

void BrokenBoat::constructed() {
  Click2Play::constructed();
  auto* a = child<platform::MovieClip>("ani");
  if (!a) {
    app::log(this, "no ani in the wreck");
    return;
  }
  a->gotoAndStop(1);
  // The script is stored in the clip itself, so a strong pointer here would keep the clip alive
  // for good.
  std::weak_ptr<platform::MovieClip> weak = std::static_pointer_cast<platform::MovieClip>(a->self());
  a->addFrameScript(1, [weak] {
    if (auto c = weak.lock()) c->stop();
  });
}

void BrokenBoat::handleClick() {
  auto* a = child<platform::MovieClip>("ani");
  // Starts at 2 because frame 1's script stops the clip; that same script ends the run when the
  // clip loops round.
  if (a && !a->isPlaying()) a->gotoAndPlay(2);
}

// ---- fish ----

void Fish::handleClick() {
  // Checked before the base handles the click, which can move the fish off frame 1.
  if (electric_ && currentFrame() == 1) SoundCtrller::getInstance()->showFx("FX_ELC_FISH");
  Click2Play::handleClick();
  app::GameData::onFishClicked(*this);
}

// ---- treasure box ----

void SeabedTreasureBox::constructed() {
  Click2Play::constructed();
  mouseChildren = false;
  app::Ticker::getInstance()->addListener(&SeabedTreasureBox::onTick, this);
}

bool SeabedTreasureBox::getNumber(std::string_view key, double& out) const {
  if (key == "treasureType") {
    out = treasureType;
    return true;
  }
  return Click2Play::getNumber(key, out);
}

void SeabedTreasureBox::handleClick() {
  int f = currentFrame();
  // A tap counts only between animations, leading from frame 1 to 2 and from 2 to 3. Frame 3 goes
  // back to 1 by itself in onTick.
  if (ani_.running() || f >= 3) return;
  gotoAndStop(f + 1);
  ani_.start(*this);
}

void SeabedTreasureBox::onTick(app::Payload&) {
  if (!ani_.running()) return;
  auto keep = self();
  bool end = ani_.advance();
  auto* a = end ? nullptr : ani_.clip();
  if (currentFrame() == 2 && a && a->currentFrame() == SOUND_FRAME) SoundCtrller::getInstance()->showFx("FX_BOX_OPEN");
  // An opened box rests on frame 2 until the next tap; only closing returns by itself.
  if (end && currentFrame() == 3) gotoAndStop(1);
}

void SeabedTreasureBox::onDown(platform::Event& e) {
  auto* pic = currentFrame() == 2 && treasureType == COSTUME ? common::treasurePicture(*this) : nullptr;
  // Both the bounds and the press point are in stage space. A press beside the costume is handled
  // as an ordinary one.
  if (!pic || !pic->getBounds(nullptr).containsPoint(common::pressPoint(e))) {
    Click2Play::onDown(e);
    return;
  }
  e.stopPropagation();
  // Marked empty before the costume is made, so the next press cannot take a second one.
  treasureType = EMPTY;
  pic->gotoAndStop(EMPTY);
  auto cloth = platform::ClassRegistry::instance().create<engine::clothesstore::Cloth>(
      engine::clothesstore::Cloth::CLASS_NAME);
  if (!cloth) return;
  cloth->gotoAndStop(COSTUME_CLOTH);
  common::handOut(*this, cloth, e);
}

// ---- pearl shell ----

void ZhenZhuBeiKe::constructed() {
  Click2Play::constructed();
  addFrameScript(OPEN_FRAME, [this] { onOpened(); });
  addFrameScript(totalFrames(), [this] { onLast(); });
  // Playing past the last frame loops to here, which leaves the shell shut and ready for a tap.
  addFrameScript(1, [this] { stop(); });
}

bool ZhenZhuBeiKe::getNumber(std::string_view key, double& out) const {
  if (key == "itemType") {
    out = itemType;
    return true;
  }
  return Click2Play::getNumber(key, out);
}

void ZhenZhuBeiKe::handleClick() {
  int f = currentFrame();
  if (f == 1) {
    SoundCtrller::getInstance()->showFx("FX_BEI_KE_OPEN");
    play();
  } else if (f == OPEN_FRAME) {
    // Taps on frames between these two are ignored, so a moving shell cannot be restarted.
    play();
  }
}

void ZhenZhuBeiKe::onOpened() {
  stop();
  // Equal only once: openings 1 and 2 return here, 3 goes on, and 4 and later return again, so
  // there is one doll.
  if (++openings != DOLL_OPENING) return;
  common::awardEgg(app::rewards::CaiDanController::CAI_DAN_BEAUTY);
  auto* home = parent();
  auto doll = platform::ClassRegistry::instance().create<engine::base::InteractiveObj>(DOLL);
  if (!home || !doll) {
    app::log(this, "no doll to give");
    return;
  }
  doll->setX(DOLL_X), doll->setY(DOLL_Y);
  home->addChild(doll);
  doll->moveByAndRelease({0, 0}, nullptr);
  auto data = app::makePayload();
  // The doll's place is in the parent's space, so the parent converts it for the smoke.
  data->setPoint("pt", home->localToGlobal({DOLL_X, DOLL_Y}));
  app::ExEvent smoke("ShowSmoke", data, true);
  dispatchEvent(smoke);
}

// Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1. It changes as the closing ends, so the number
// holds through an opening.
void ZhenZhuBeiKe::onLast() { itemType = itemType % 3 + 1; }

}  // namespace world::haidi
