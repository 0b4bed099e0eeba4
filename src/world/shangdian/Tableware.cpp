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
  auto keep = self();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
  auto whole = std::move(view);
  view.reset();
  if (whole) whole->reborn();
}

std::shared_ptr<BrokenItem> makeShards(const char* cls, int frame, const platform::Object* forWhom) {
  auto shards = platform::ClassRegistry::instance().create<BrokenItem>(cls);
  if (!shards) {
    app::log(forWhom, "no shards", cls, "; it lands whole");
    return nullptr;
  }
  shards->gotoAndStop(frame);
  Rectangle b = shards->getBounds(shards.get());
  if (b.isEmpty()) {
    app::log(forWhom, "the shards", cls, "show nothing; it lands whole");
    return nullptr;
  }
  return shards;
}

void breakInto(InteractiveObj& whole, std::shared_ptr<BrokenItem> shards, std::optional<double> landingY) {
  auto* p = whole.parent();
  if (!p || !shards) return;
  auto keep = whole.sharedAs<InteractiveObj>();
  auto keepParent = p->self();
  // The whole thing comes home when the shards are thrown away, even if it was never picked up.
  whole.createBornInfo();
  whole.stopMove();
  // On the line where the fall ends: the step that breaks it has already passed below it.
  shards->setX(whole.x());
  shards->setY(landingY.value_or(whole.y()));
  shards->view = keep;
  p->addChildAt(shards, p->getChildIndex(&whole));
  p->removeChild(&whole);
  engine::vo::SortChildren::sort(*p, shards.get());
}

std::optional<double> fallTarget(const std::vector<engine::vo::PropVo>& motions) {
  for (auto& m : motions)
    if (m.name == "y") return m.value;
  return std::nullopt;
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
  return std::abs(cx) < 78 && r.bottom() > -14 && r.bottom() < 13;
}

void PanZi::handleDrop(TouchedPointItem& item) {
  if (item.view) takeInto(*items_, *item.view, 0, 0, true);
}

void PanZi::onEnterFrame(platform::Event& e) {
  landing_ = fallTarget(propsVo);
  InteractiveContainer::onEnterFrame(e);
}

bool PanZi::canBreakup() {
  if (items_->numChildren() > 0) return false;
  if (!shards_) shards_ = makeShards(BrokenPlante::CLASS_NAME, BrokenPlante::PLATE, this);
  return shards_ != nullptr;
}

void PanZi::breakup() {
  if (!shards_ && !canBreakup()) return;
  InteractiveObj::breakup();
  breakInto(*this, std::move(shards_), landing_);
  shards_.reset();
}

// ---- cup ----

void Cup::onEnterFrame(platform::Event& e) {
  landing_ = fallTarget(propsVo);
  FoodItem::onEnterFrame(e);
}

bool Cup::canBreakup() {
  if (!shards_) shards_ = makeShards(BrokenCup::CLASS_NAME, 1, this);
  return shards_ != nullptr;
}

void Cup::breakup() {
  // A cup breaks without the breaking sound.
  if (!shards_ && !canBreakup()) return;
  breakInto(*this, std::move(shards_), landing_);
  shards_.reset();
}

// ---- seasoning bottle ----

void TiaoWeiPing::doAction(const platform::Value& action) {
  InteractiveObj::doAction(action);
  std::string word = actionType(action);
  if (word == "SELECTED") setRotation(TILT);
  else if (word == "RELEASED" || word == "DragStop") setRotation(0);
}

}  // namespace world::shangdian
