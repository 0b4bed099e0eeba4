/*
 * Turns drops and touch actions on the seal into tricks that are started and finished through
 * ShowAnimal. A dropped ball leads from acceptance to the juggle, whose end returns the toy and
 * grants the medal. A short press starts a solo trick instead, and the press record links the
 * SELECTED action to the release that follows it.
 */
#include "world/biaoyanguan/HaiBao.h"

#include <cmath>

#include "app/Constant.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "platform/core/Clock.h"
#include "world/biaoyanguan/ShowItems.h"

namespace world::biaoyanguan {

using app::Constant;
using platform::Point;

HaiBao::HaiBao() {
  type = Constant::TYPE_HAI_BAO;
  acceptableList = {Constant::TYPE_BALL, Constant::TYPE_FISH};
}

void HaiBao::constructed() {
  ShowAnimal::constructed();
  if (auto* w = getChildByName("water")) w->setVisible(false);
}

// The cut comes off the height alone, toward zero, and is capped at the height itself, so the
// rectangle never flips. A height of 200 becomes 130, -200 becomes -130, and 50 becomes 0.
platform::Rectangle HaiBao::getValidRect(const platform::DisplayObject* space) const {
  // Only what stands above the water counts.
  platform::Rectangle r = ShowAnimal::getValidRect(space);
  double k = r.height >= 0 ? 1 : -1;
  double cut = std::min(std::abs(r.height), VALID_CUT);
  r.height -= k * cut;
  return r;
}

// Offsets are in the seal's own coordinates. A fish must lie within 100 of (-71, 37), while a ball
// gets a box around (-82, -40), 100 to either side and 150 up or down.
bool HaiBao::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view || !isIdle()) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  int kind = kindOf(item.view.get());
  if (kind == Constant::TYPE_FISH) return std::hypot(o.x + 71, o.y - 37) < 100;
  if (kind == Constant::TYPE_BALL) return std::abs(o.x + 82) < 100 && std::abs(o.y + 40) < 150;
  return false;
}

void HaiBao::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  if (kindOf(view.get()) == Constant::TYPE_FISH) {
    if (auto* fish = dynamic_cast<engine::base::InteractiveObj*>(view.get())) eatFish(*fish);
    return;
  }
  auto* ball = dynamic_cast<Ball*>(view.get());
  if (!ball) return;
  ballType = ball->objType;
  takeToy(view, JUGGLE);
}

void HaiBao::doAction(const platform::Value& action) {
  ShowAnimal::doAction(action);
  std::string word = actionType(action);
  auto* water = getChildByName("water");
  if (word == "SELECTED") {
    if (water) water->setVisible(false);
    Point at = parent() ? parent()->localToGlobal({x(), y()}) : Point{x(), y()};
    press_ = Press{platform::Clock::instance().timer(), at};
  } else if (word == "RELEASED" || word == "DragStop") {
    if (!press_) return;
    Press p = *press_;
    // Clearing the record lets one press count once: if both RELEASED and DragStop arrive, the
    // second finds nothing.
    press_.reset();
    auto ss = app::ScreenSolution::getInstance();
    Point local{x(), y() - ss->dragOffsetY};
    Point now = parent() ? parent()->localToGlobal(local) : local;
    double dt = static_cast<double>(platform::Clock::instance().timer() - p.time);
    // The allowed travel shrinks as the scale grows: at scale 2 it is 50. A scale of zero or less
    // counts as 1, which avoids a bad division.
    double reach = TAP_DISTANCE / (ss->scale > 0 ? ss->scale : 1);
    // Requiring frame 1 keeps a tap from cutting into a trick, since the tricks occupy frames 2 to
    // 4.
    if (dt < TAP_MS && std::hypot(now.x - p.stagePt.x, now.y - p.stagePt.y) < reach && currentFrame() == 1)
      startTrick(platform::random() > 0.5 ? SOLO_ONE : SOLO_TWO);
  } else if (word == "InWater") {
    if (water) water->setVisible(true);
  }
}

void HaiBao::soundsAt(int frame, int inner) {
  auto snd = app::sound::SoundCtrller::getInstance();
  if (frame == SOLO_ONE && inner == 10) snd->showFx(FX_PAI_DI);
  else if (frame == SOLO_TWO && inner == 2) snd->showFx(FX_PAI_SHOU);
  else if (frame == JUGGLE && (inner == 8 || inner == 26 || inner == 47)) snd->showFx(FX_HIT_BALL);
}

void HaiBao::trickEnded(int frame) {
  // Solo tricks leave here, so they neither return a toy nor earn a medal.
  if (frame != JUGGLE) return;
  app::sound::SoundCtrller::getInstance()->stopFx(FX_HIT_BALL);
  giveToyBack({BALL_BACK_X, BALL_BACK_Y});
  awardShowMedal();
}

}  // namespace world::biaoyanguan
