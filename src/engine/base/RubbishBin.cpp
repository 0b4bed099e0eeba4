/*
 * Judges a drop by how far its rectangle overlaps the mouth, then moves the object into an inner
 * container, shrinks it there and calls reborn when the tween completes.
 */
#include "engine/base/RubbishBin.h"

#include <algorithm>
#include <cmath>

#include "app/Constant.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "platform/tween/Tween.h"

namespace engine::base {

using app::Constant;
using platform::Rectangle;

RubbishBin::RubbishBin() {
  // Replaces the inherited refuse list, so the cart has to be named again.
  disacceptableList = {Constant::TYPE_CART,       Constant::TYPE_PERSON,      Constant::TYPE_CLOTHE,
                       Constant::TYPE_GIFT_BOX,   Constant::TYPE_MIE_HUO_QI,  Constant::TYPE_EGG,
                       Constant::TYPE_DOLL,       Constant::TYPE_NAN_GUA_CHE, Constant::TYPE_MAGIC_STONE};
  container_ = platform::make<platform::Sprite>();
  container_->name = "binContainer";
  // Nothing being binned can be picked up.
  mouseChildren = false;
}

void RubbishBin::constructed() {
  // Just above the backmost child, or at 0 when there are no children.
  addChildAt(container_, std::min(1, numChildren()));
  // The lid animation runs through once per drop and rests on frame 1.
  addFrameScript(1, [this] { stop(); });
  gotoAndStop(1);
}

namespace {
Rectangle normalised(const Rectangle& r) {
  // x 10 with width -4 becomes x 6 with width 4.
  Rectangle n = r;
  if (n.width < 0) n.x += n.width, n.width = -n.width;
  if (n.height < 0) n.y += n.height, n.height = -n.height;
  return n;
}
}  // namespace

bool RubbishBin::canAcceptItem(const vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  Rectangle r = obj ? normalised(obj->getValidRect(this)) : normalised(item.view->getBounds(this));
  Rectangle h{HIT_X, HIT_Y, HIT_W, HIT_H};
  Rectangle o = r.intersection(h);
  if (o.isEmpty()) return false;
  // Half of either side is enough, so large objects fit too: against the mouth's 131, an overlap
  // of 66 will do.
  bool wide = o.width >= r.width / 2 || o.width >= h.width / 2;
  bool high = o.height >= r.height / 2 || o.height >= h.height / 2;
  return wide && high;
}

void RubbishBin::handleDrop(vo::TouchedPointItem& item) {
  using app::rewards::RewardsCollection;
  if (auto rc = RewardsCollection::getInstance(); rc && !rc->hasGot(RewardsCollection::MEDAL_GREEN))
    rc->show(RewardsCollection::MEDAL_GREEN);
  play();
  auto view = item.view;
  if (!view) return;
  // Comes before the tween, whose x and y targets are in the container's coordinates.
  moveInto(*container_, *view);
  std::weak_ptr<platform::DisplayObject> weak = view;
  platform::Tweens::to(view, SHRINK_TIME, {{"scaleX", 0}, {"scaleY", 0}, {"x", 0}, {"y", SHRINK_Y}},
                       {.onComplete = [weak] {
                         auto v = weak.lock();
                         if (!v) return;
                         // reborn returns early without a birth record or a living container,
                         // which would leave the object at scale 0.
                         v->setScale(1);
                         if (auto* o = dynamic_cast<InteractiveObj*>(v.get())) o->reborn();
                       }});
  app::sound::SoundCtrller::getInstance()->showFx("FX_IN_RUBBISH_BIN");
}

}  // namespace engine::base
