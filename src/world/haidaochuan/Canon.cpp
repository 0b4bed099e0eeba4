/*
 * Runs dropped fruit through a state machine whose state is the clip's current frame. handleDrop()
 * only fills the queue; onTick() steps the running animation and, when it ends, chooses the next
 * frame. fire() hands a fruit over through currentFruit, which CanonShot reads on its frame 1, and
 * the end of the firing animation sends that fruit home.
 */
#include "world/haidaochuan/Canon.h"

#include "app/Constant.h"
#include "app/ExEvent.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "world/common/Awards.h"

namespace world::haidaochuan {

using app::Constant;
using engine::base::InteractiveObj;

Canon::Canon() { acceptableList = {Constant::TYPE_FRUIT}; }

void Canon::constructed() {
  gotoAndStop(IDLE);
  app::Ticker::getInstance()->addListener(&Canon::onTick, this);
}

bool Canon::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  if (!obj) return false;
  auto r = obj->getValidRect(this);
  // Measured in the cannon's own space: the fruit's full width must lie between -240 and 160, but
  // only its bottom edge is tested for height. A fruit from -100 to -20 with its bottom at 0 fits;
  // one reaching 170 does not.
  return r.left() > -240 && r.right() < 160 && r.bottom() > -108 && r.bottom() < 30;
}

void Canon::handleDrop(engine::vo::TouchedPointItem& item) {
  auto fruit = std::dynamic_pointer_cast<InteractiveObj>(item.view);
  if (!fruit) return;
  fruit->stopMove();
  fruit->stopFloat();
  fruit->setPosition(0, 0);
  if (fruit->parent()) fruit->parent()->removeChild(fruit.get());
  // Off the display list, the fruit is kept alive by the queue until it is fired.
  queue.push_back(fruit);
}

void Canon::fire() {
  // The fruit is chosen before the firing frame is built, so the shot never takes a stale one.
  currentFruit = queue.empty() ? nullptr : queue.front();
  if (!queue.empty()) queue.pop_front();
  app::sound::SoundCtrller::getInstance()->showFx("FX_CANON");
  // Back at its frame 1 the firing animation makes its shot anew, which takes this fruit.
  gotoAndStop(FIRING);
  if (ani_.start(*this)) return;
  // Without its firing animation the shot is over at once.
  app::log(this, "no firing animation; the fruit goes home unfired");
  if (auto fired = std::move(currentFruit)) fired->reborn();
  gotoAndStop(IDLE);
}

void Canon::onTick(app::Payload&) {
  auto keep = self();
  if (!ani_.running()) {
    if (!queue.empty() && currentFrame() == IDLE) {
      gotoAndStop(LOADING);
      // Without its loading animation the cannon fires at once.
      if (!ani_.start(*this)) fire();
    }
    return;
  }
  if (!ani_.advance()) return;
  switch (currentFrame()) {
    case LOADING:
      fire();
      break;
    case FIRING: {
      // Counts finished shots, so the ghost appears as the fifth one ends.
      ++count;
      if (count == GHOST_SHOT)
        if (auto* ghost = parent() ? dynamic_cast<GhostCaptain*>(parent()->getChildByName("ghost")) : nullptr)
          ghost->show();
      if (auto fired = currentFruit) {
        currentFruit.reset();
        fired->reborn();
      }
      if (!queue.empty()) {
        // Goes straight to the next shot: three queued fruits load once, fire three times and cool
        // once.
        fire();
      } else {
        gotoAndStop(COOLING);
        ani_.start(*this);
      }
      break;
    }
    default:
      gotoAndStop(IDLE);
  }
}

std::optional<platform::Rectangle> Canon::depthRect(const platform::DisplayObject* space) const {
  auto r = getBounds(space);
  // Takes 50 units off the bottom and leaves the top: a height of 200 becomes 150.
  r.height -= 50;
  return r;
}

void CanonShot::constructed() {
  stop();
  addFrameScript(1, [this] {
    stop();
    // The direct parent is the firing animation; the cannon is one level further up.
    auto* box = parent() ? parent()->parent() : nullptr;
    auto* canon = dynamic_cast<Canon*>(box);
    if (!canon || !canon->currentFruit) return;
    auto f = canon->currentFruit;
    f->setPosition(0, 0);
    f->setVisible(true);
    addChild(f);
  });
}

void GhostCaptain::constructed() {
  stop();
  setVisible(false);
}

void GhostCaptain::show() {
  // Being visible doubles as the "already called" mark, so later calls award no second egg.
  if (visible()) return;
  setVisible(true);
  common::awardEgg(app::rewards::CaiDanController::CAI_DAN_GHOST);
  app::sound::SoundCtrller::getInstance()->showFx("FX_GHOST_CAP");
  auto data = app::makePayload();
  data->setPoint("pt", parent() ? parent()->localToGlobal({x(), y()}) : platform::Point{x(), y()});
  app::ExEvent smoke("ShowSmoke", data, true);
  dispatchEvent(smoke);
}

}  // namespace world::haidaochuan
