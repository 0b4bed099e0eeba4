/*
 * Tells a tap from a drag on a wrapped box and swaps the box for its gift. doAction records the
 * press and judges the release; unpack then places the gift, announces it as a drop and destroys
 * the box.
 */
#include "world/common/GiftBox.h"

#include "app/clips/PlayOnceClip.h"
#include "app/Constant.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "engine/events/DragEvent.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"

namespace world::common {

using engine::base::InteractiveObj;
using platform::Point;

GiftBox::GiftBox() { type = app::Constant::TYPE_GIFT_BOX; }

void GiftBox::constructed() { stop(); }

// The lift is taken off in the parent's space, before the conversion to the stage.
Point GiftBox::stagePosition(double liftY) const {
  Point p{x(), y() - liftY};
  return parent() ? parent()->localToGlobal(p) : p;
}

void GiftBox::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  if (word == "SELECTED") {
    pressed_ = true;
    pressTime_ = platform::Clock::instance().timer();
    pressPt_ = stagePosition(0);
  } else if (word == "Handled") {
    // Only the end of a drag that began with a press of this box counts as a tap.
    if (!pressed_) return;
    pressed_ = false;
    // The drag lift raised the box on pick-up; a tap is judged without it.
    Point o = stagePosition(app::ScreenSolution::getInstance()->dragOffsetY);
    bool quick = platform::Clock::instance().timer() - pressTime_ < TAP_MS;
    // Both limits are strict: 150 ms with no movement is a tap, but a shift of (18, 24), exactly
    // 30, is not.
    if (quick && Point::distance(o, pressPt_) < TAP_DISTANCE) {
      app::sound::SoundCtrller::getInstance()->showFx("FX_DO_UNPACK");
      unpack();
    }
  }
}

std::shared_ptr<InteractiveObj> GiftBox::makePrize() {
  const char* name = PRIZES[platform::Random::instance().range(0, int(PRIZES.size()) - 1)];
  auto prize = platform::ClassRegistry::instance().create<InteractiveObj>(name);
  if (!prize) app::log(this, "no prize", name, "to give");
  return prize;
}

bool GiftBox::unpack() {
  if (isDestroyed()) return false;
  auto* p = parent();
  if (!p) {
    app::log(this, "not in a scene; nothing to unwrap into");
    return false;
  }
  // A prize is drawn only when no gift was set, and only once there is a parent to put it in.
  if (!gift_) gift_ = makePrize();
  if (!gift_) return false;
  // Removing the box from its parent may drop the last other reference to it, so the box and the
  // parent are held until the end.
  auto keep = sharedAs<GiftBox>();
  auto keepParent = p->self();
  // A separate reference, because destroy() clears gift_.
  auto g = gift_;
  g->setX(x());
  g->setY(y());
  p->addChild(g);
  p->removeChild(this);
  app::GameData::doPack();
  auto item = std::make_shared<engine::vo::TouchedPointItem>(g);
  item->curPoint = p->localToGlobal({g->x(), g->y()});
  item->touchedPoint = {g->x(), g->y()};
  engine::events::DragEvent e(engine::events::DragEvent::DRAG_DROP, nullptr, item);
  g->dispatchEvent(e);
  g->giftIn();
  destroy();
  return true;
}

void GiftBox::showTransformAni() {
  // An overlay that has finished may already be off the box, hence the parent check.
  if (packAni_ && packAni_->parent() == this) removeChild(packAni_.get());
  packAni_.reset();
  auto ani = platform::ClassRegistry::instance().create(PACK_ANI);
  if (!ani) {
    app::log(this, "no", PACK_ANI, "art");
    return;
  }
  packAni_ = ani;
  addChild(ani);
  app::clips::playOnceAndRemove(ani);
}

void GiftBox::destroy() {
  InteractiveObj::destroy();
  gift_.reset();
}

}  // namespace world::common
