/*
 * Starts with an assembled skeleton, knocks it down on the first press and then lets the bones be
 * dragged back. Each bone's starting point is recorded at construction and later serves as its
 * snap target. A falling bone has an entry in the fall list, which the tick handler moves; a press
 * removes that entry before the drag starts, so finger and gravity do not both move it. Letting go
 * of a bone short of its home puts it back on the list.
 */
#include "world/kejiguan/KongLongGu.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"

namespace world::kejiguan {

using app::Constant;
using platform::Point;

void KongLongGu::constructed() {
  FingerDragGame::constructed();
  stop();
  for (int n = 1; n <= BONES; ++n) {
    std::string nm = "b" + std::to_string(n);
    auto* b = getChildByName(nm);
    if (!b) {
      app::log(this, "no bone", nm, "in the art");
      continue;
    }
    homes[nm] = Point{b->x(), b->y()};
    bones_.push_back(b->self());
    listenPress(*b);
  }
}

platform::DisplayObject* KongLongGu::bone(int n) const {
  return getChildByName("b" + std::to_string(n));
}

Point KongLongGu::home(const std::string& boneName) const {
  auto it = homes.find(boneName);
  return it == homes.end() ? Point{} : it->second;
}

bool KongLongGu::isFalling(const platform::DisplayObject* b) const {
  return std::any_of(fallList.begin(), fallList.end(), [b](const Fall& f) { return f.bone.get() == b; });
}

void KongLongGu::pressed(platform::DisplayObject& item, int touchId, Point pt) {
  if (complete) {
    collapse();
    return;
  }
  if (isDragged(&item)) return;
  // Lifted before the offset is taken, so the lift lasts through the drag: a bone at y 200 pressed
  // at 210 goes to 100 with offset 110, and a finger still at 210 keeps it at 100.
  item.setY(item.y() - LIFT);
  stopFalling(&item);
  startDrag(item, touchId, Point{pt.x - item.x(), pt.y - item.y()});
}

void KongLongGu::collapse() {
  complete = false;
  app::sound::SoundCtrller::getInstance()->showFx(FX_BROKEN);
  for (auto& b : bones_) startFalling(*b);
  if (!ticking_) {
    ticking_ = true;
    app::Ticker::getInstance()->addListener(&KongLongGu::onTick, this);
  }
}

void KongLongGu::dragMoved(platform::DisplayObject& item, Point offset, Point pt) {
  item.setX(pt.x - offset.x);
  item.setY(pt.y - offset.y);
  Point h = home(item.name);
  if (Point::distance(Point{item.x(), item.y()}, h) < SNAP) {
    app::sound::SoundCtrller::getInstance()->showFx(FX_RIGHT);
    item.setX(h.x);
    item.setY(h.y);
    endDrag(&item);
  }
}

void KongLongGu::dragReleased(platform::DisplayObject& item) { startFalling(item); }

void KongLongGu::startFalling(platform::DisplayObject& b) {
  // Dropping an old entry first keeps one entry per bone and restarts its speed at 0.
  stopFalling(&b);
  fallList.push_back({b.self(), 0});
}

void KongLongGu::stopFalling(const platform::DisplayObject* b) {
  std::erase_if(fallList, [b](const Fall& f) { return f.bone.get() == b; });
}

void KongLongGu::onTick(app::Payload& data) {
  const double dt = data.number("dt");
  if (!(dt > 0)) return;
  const double g = Constant::GSPEED;
  std::vector<const platform::DisplayObject*> rested;
  for (auto& f : fallList) {
    auto& b = *f.bone;
    b.setY(b.y() + (f.speed * dt));
    f.speed += g * dt;
    auto r = b.getBounds(this);
    double bottom = r.y + r.height;
    // A bottom at 292 is moved up by 12, and a speed of 1 becomes -0.3. The speed test keeps a
    // bone already on its way up from being turned round again.
    if (bottom > FLOOR && f.speed > 0) {
      f.speed = -BOUNCE * f.speed;
      b.setY(b.y() - (bottom - FLOOR));
      // A rebound slower than one tick's gravity counts as rest. Removal waits for the end of the
      // loop, because erasing here would invalidate its iterators.
      if (std::abs(f.speed) < g * dt) rested.push_back(&b);
    }
  }
  for (auto* b : rested) stopFalling(b);
}

}  // namespace world::kejiguan
