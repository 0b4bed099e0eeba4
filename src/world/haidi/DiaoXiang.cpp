/*
 * A dropped hammer is hidden while the inner clip plays the strike in its place. The clip's frame
 * scripts do the rest: the hit frame throws a treasure while any are left, and the last frame
 * shows the hammer again and releases it. striking_ is set from the drop to that last frame and
 * keeps other drops out. Thrown treasures are moved by the ticker, which is listened to only while
 * something flies.
 */
#include "world/haidi/DiaoXiang.h"

#include <algorithm>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/common/Awards.h"
#include "world/common/DepthKeys.h"

namespace world::haidi {

using app::Constant;
using engine::base::InteractiveObj;

// The statue's acceptableList names this same type.
Hammer::Hammer() { type = Constant::TYPE_HAMMER; }

DiaoXiang::DiaoXiang() { acceptableList = {Constant::TYPE_HAMMER}; }

void DiaoXiang::constructed() {
  stop();
  auto* a = ani();
  if (!a) {
    app::log(this, "no ani; strikes throw nothing");
    return;
  }
  a->gotoAndStop(1);
  a->setVisible(false);
  a->mouseEnabled = false;
  a->mouseChildren = false;
  a->addFrameScript(HIT_FRAME, [this] { onHit(); });
  a->addFrameScript(a->totalFrames(), [this] { onStrikeEnd(); });
}

bool DiaoXiang::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  // There is one clip and one hammer_ slot, so a second hammer has to wait until the strike ends.
  if (!ani() || striking_) return false;
  platform::Point o = engine::base::positionIn(*item.view, *this);
  return o.x > -75 && o.x < 123 && o.y > -177 && o.y < 218;
}

void DiaoXiang::handleDrop(engine::vo::TouchedPointItem& item) {
  auto hammer = std::dynamic_pointer_cast<InteractiveObj>(item.view);
  auto* a = ani();
  if (!hammer || !a) return;
  striking_ = true;
  hammer_ = hammer;
  hammer->stopMove();
  engine::base::moveInto(*this, *hammer);
  hammer->setVisible(false);
  // Must follow moveInto, since only then are the hammer's x and y in the statue's space. A hammer
  // at (50, 40) puts the clip at (17, 170).
  a->setX(hammer->x() + ANI_DX);
  a->setY(hammer->y() + ANI_DY);
  a->setVisible(true);
  a->gotoAndPlay(1);
}

void DiaoXiang::onHit() {
  if (treasures.empty()) return;
  auto* a = ani();
  app::sound::SoundCtrller::getInstance()->showFx("FX_HAMMER_HIT");
  // Taken from the back, so the numbers come out as 4, 3, 2, 1.
  int n = treasures.back();
  treasures.pop_back();
  auto t = platform::ClassRegistry::instance().create<InteractiveObj>(TREASURE_PREFIX + std::to_string(n));
  if (!t) {
    app::log(this, "no treasure", n, "in the art");
    return;
  }
  t->setX(a->x() + OUT_DX);
  t->setY(a->y() + OUT_DY);
  addChild(t);
  // Sideways speed lies between -0.5 and 0.5, and -1 sends it upward at first: a dt of 20 lifts it
  // by 20 before gravity starts to slow it.
  flights.push_back({t, 0.5 - platform::random(), -1});
  if (!ticking_) {
    ticking_ = true;
    app::Ticker::getInstance()->addListener(&DiaoXiang::onTick, this);
  }
}

void DiaoXiang::onStrikeEnd() {
  auto keep = self();
  if (auto* a = ani()) {
    a->gotoAndStop(1);
    a->setVisible(false);
  }
  striking_ = false;
  common::awardEgg(app::rewards::CaiDanController::CAI_DAN_HAI_DI_SHI_XIANG);
  // The weak pointer does not keep the hammer alive, and one that has left the statue meanwhile is
  // shown but not released.
  if (auto h = hammer_.lock()) {
    hammer_.reset();
    h->setVisible(true);
    if (h->parent() == this) h->moveByAndRelease({0, 0}, this);
  }
}

void DiaoXiang::onTick(app::Payload& tick) {
  double dt = tick.number("dt");
  auto keep = self();
  // Walks a copy, because landing erases from flights inside the loop. The copy also keeps each
  // item alive for the whole pass.
  auto list = flights;
  std::vector<InteractiveObj*> done;
  for (auto& f : list) {
    auto& t = *f.item;
    // The child picked it up.
    if (t.parent() != this) {
      done.push_back(&t);
      continue;
    }
    // Speeds must be changed in the live entry, as changes to the copy would be lost by the next
    // tick.
    auto it = std::find_if(flights.begin(), flights.end(), [&](auto& g) { return g.item.get() == &t; });
    if (it == flights.end()) continue;
    t.setX(t.x() + (it->xspeed * dt));
    t.setY(t.y() + (it->yspeed * dt));
    it->yspeed += Constant::GSPEED * dt;
    // Only a falling treasure lands; one thrown from below the rest line may still rise past it.
    if (t.y() > REST_Y && it->yspeed > 0) {
      t.setY(REST_Y);
      done.push_back(&t);
      auto item = it->item;
      // Leaves the list before its release, so code run by the release no longer finds it in
      // flight.
      std::erase_if(flights, [&](auto& g) { return g.item.get() == &t; });
      item->moveByAndRelease({0, 0}, this);
    }
  }
  for (auto* t : done) std::erase_if(flights, [t](auto& g) { return g.item.get() == t; });
  if (flights.empty() && ticking_) {
    ticking_ = false;
    app::Ticker::getInstance()->removeListener(&DiaoXiang::onTick, this);
  }
}

std::optional<platform::Rectangle> DiaoXiang::depthRect(const platform::DisplayObject* space) const {
  return common::topEdge(*this, space);
}

}  // namespace world::haidi
