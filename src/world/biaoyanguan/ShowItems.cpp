#include "world/biaoyanguan/ShowItems.h"

#include "app/Log.h"
#include "world/biaoyanguan/HaiTun.h"

namespace world::biaoyanguan {

void Ball::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  auto* water = getChildByName("water");
  if (!water) return;
  if (word == "SELECTED") water->visible = false;
  else if (word == "InWater") water->visible = true;
}

void TypeFrameClip::constructed() {
  addFrameScript(1, [this] {
    stop();
    auto* p = parent();
    auto* animal = p ? p->parent() : nullptr;
    int kind = animal ? kindFrom(*animal) : 0;
    if (kind < 1) {
      app::log(this, "not inside a performer's trick; showing the first kind");
      return;
    }
    if (kind != 1) gotoAndStop(kind);
  });
}

int BallTypeClip::kindFrom(const platform::DisplayObject& animal) const {
  auto* a = dynamic_cast<const ShowAnimal*>(&animal);
  return a ? a->ballType : 0;
}

int HoopTypeClip::kindFrom(const platform::DisplayObject& animal) const {
  auto* a = dynamic_cast<const HaiTun*>(&animal);
  return a ? a->huLaQuanType : 0;
}

}  // namespace world::biaoyanguan
