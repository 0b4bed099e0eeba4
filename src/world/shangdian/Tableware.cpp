/*
 * Breakable tableware is swapped for shards when a fall ends and swapped back when the shards are
 * reborn. Each frame the plate and cup note where their fall will end, before the base class steps
 * the motion. canBreakup prepares the shards, breakup puts them in the scene, and the shards own
 * the whole thing until their reborn passes the call on to it.
 */
#include "world/shangdian/Tableware.h"

#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/vo/SortChildren.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/shangdian/ShopDrop.h"

namespace world::shangdian {

using engine::base::InteractiveObj;
using engine::vo::TouchedPointItem;
using platform::Rectangle;

// ---- shards ----

void BrokenItem::reborn() {
  // Keeps the shards alive through their own removal, since the parent may hold the last
  // reference.
  auto keep = self();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
  auto whole = std::move(view);
  view.reset();
  if (whole) whole->reborn();
}

void Breakage::follow(const std::vector<engine::vo::PropVo>& motions) {
  // Cleared every frame so that an earlier fall's end is not reused; the first y motion counts.
  landing_.reset();
  for (auto& m : motions)
    if (m.name == "y") {
      landing_ = m.value;
      return;
    }
}

bool Breakage::ready(const platform::Object* forWhom) {
  if (shards_) return true;
  auto shards = platform::ClassRegistry::instance().create<BrokenItem>(class_);
  if (!shards) {
    app::log(forWhom, "no shards", class_, "; it lands whole");
    return false;
  }
  // The frame is chosen before measuring, because the bounds depend on the art it shows.
  shards->gotoAndStop(frame_);
  Rectangle b = shards->getBounds(shards.get());
  if (b.isEmpty()) {
    app::log(forWhom, "the shards", class_, "show nothing; it lands whole");
    return false;
  }
  shards_ = std::move(shards);
  return true;
}

bool Breakage::breakNow(InteractiveObj& whole) {
  auto* p = whole.parent();
  if (!p || !ready(&whole)) return false;
  // Taking the prepared shards out makes the next break create new ones.
  auto shards = std::move(shards_);
  shards_.reset();
  auto keep = whole.sharedAs<InteractiveObj>();
  auto keepParent = p->self();
  // The whole thing comes home when the shards are thrown away, even if it was never picked up.
  whole.createBornInfo();
  whole.stopMove();
  // On the line where the fall ends: the step that breaks it has already passed below it.
  shards->setX(whole.x());
  // If the fall ends at 400 and the last step reached 412, the shards stand at 400. Without a y
  // motion they take the thing's current y.
  shards->setY(landing_.value_or(whole.y()));
  shards->view = keep;
  p->addChildAt(shards, p->getChildIndex(&whole));
  p->removeChild(&whole);
  engine::vo::SortChildren::sort(*p, shards.get());
  return true;
}

// ---- plate ----

PanZi::PanZi() { disacceptableList = {app::Constant::TYPE_CART, app::Constant::TYPE_PERSON}; }

void PanZi::constructed() {
  items_ = platform::make<platform::Sprite>();
  items_->name = "itemContainer";
  addChild(items_);
}

bool PanZi::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectIn(*item.view, *this);
  double cx = r.x + r.width / 2;
  // Only the middle of the thing must be over the plate: with a width of 100, a left edge at 20
  // fits (middle 70) and one at 30 does not (80).
  return std::abs(cx) < 78 && r.bottom() > -14 && r.bottom() < 13;
}

void PanZi::handleDrop(TouchedPointItem& item) {
  if (item.view) takeInto(*items_, *item.view, 0, 0, true);
}

void PanZi::onEnterFrame(platform::Event& e) {
  breakage_.follow(propsVo);
  InteractiveContainer::onEnterFrame(e);
}

bool PanZi::canBreakup() { return items_->numChildren() == 0 && breakage_.ready(this); }

void PanZi::breakup() {
  // Checked again before the base call, so a plate that cannot break does not run the base's
  // breakup.
  if (!canBreakup()) return;
  InteractiveObj::breakup();
  breakage_.breakNow(*this);
}

// ---- cup ----

void Cup::onEnterFrame(platform::Event& e) {
  breakage_.follow(propsVo);
  FoodItem::onEnterFrame(e);
}

bool Cup::canBreakup() { return breakage_.ready(this); }

// A cup breaks without the breaking sound.
void Cup::breakup() { breakage_.breakNow(*this); }

// ---- seasoning bottle ----

void TiaoWeiPing::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  if (word == "SELECTED") setRotation(TILT);
  else if (word == "RELEASED" || word == "DragStop") setRotation(0);
}

}  // namespace world::shangdian
