/*
 * Seats characters on floating boards and swim rings, and clears the sand off a sail board when it
 * is pressed. A drop is tested in the coordinates of the riders' container p_ and then moved into
 * that same container, so limits and resting points share one origin. The surfboard keeps the
 * rider's x and fixes only the height, while a ring has a single fixed seat and sends earlier
 * occupants away.
 */
#include "world/outdoor/SeaFloaters.h"

#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/Reparent.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;

void Floater::constructed() {
  InteractiveContainer::constructed();
  acceptableList = {Constant::TYPE_PERSON};
  auto* p = getChildByName("p");
  // A child named p that is not a container casts to null and is handled like a missing one.
  p_ = p ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(p->self()) : nullptr;
  if (!p_) {
    app::log(this, "no riders' container p; one stands in");
    p_ = platform::make<platform::Sprite>();
    addChild(p_);
  }
  // The art's stand-in riders only show where riders sit.
  p_->removeChildren();
  addChildContainer(*p_);
}

// Words other than these two leave the ripple as it was.
void Floater::doAction(const platform::Value& a) {
  InteractiveContainer::doAction(a);
  auto word = actionType(a);
  if (auto* w = getChildByName("water")) {
    if (word == "SELECTED") w->setVisible(false);
    else if (word == "InWater") w->setVisible(true);
  }
}

// Writes out only when it returns true, so callers must test the result before they read the
// point.
bool Floater::riderAt(const engine::vo::TouchedPointItem& item, Point& out) const {
  if (!p_ || !item.view || kindOf(item.view.get()) != Constant::TYPE_PERSON) return false;
  out = engine::base::positionIn(*item.view, *p_);
  return true;
}

namespace {
// Puts a rider into a board's riders' container at a point, with no settling move.
void seat(platform::DisplayObjectContainer& p, platform::DisplayObject& rider, Point at) {
  engine::base::moveInto(p, rider);
  if (auto* o = dynamic_cast<InteractiveObj*>(&rider)) o->stopMove();
  rider.setX(at.x);
  rider.setY(at.y);
}
}  // namespace

HuaBan::HuaBan() { type = Constant::TYPE_HUA_BAN; }

// banType can be set before the child ban exists; applying the stored number again here brings the
// art to its frame.
void HuaBan::constructed() {
  Floater::constructed();
  setBanType(banType_);
}

void HuaBan::setBanType(int n) {
  banType_ = n;
  if (auto* ban = dynamic_cast<platform::MovieClip*>(getChildByName("ban"))) ban->gotoAndStop(n);
}

bool HuaBan::getNumber(std::string_view key, double& out) const {
  if (key == "banType") {
    out = banType_;
    return true;
  }
  return Floater::getNumber(key, out);
}

bool HuaBan::setNumber(std::string_view key, double value) {
  if (key == "banType") {
    // Casting NaN or infinity to int is undefined, so these are refused and the old type stays.
    // Fractions are cut: 2.7 becomes 2.
    if (!std::isfinite(value)) return false;
    setBanType(static_cast<int>(value));
    return true;
  }
  return Floater::setNumber(key, value);
}

bool HuaBan::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  Point at;
  // The x limits work out to -209 and 191, both excluded.
  return riderAt(item, at) && std::abs(at.x + 9) < 200 && at.y > 70 && at.y < 189;
}

void HuaBan::handleDrop(engine::vo::TouchedPointItem& item) {
  if (!item.view || !p_) return;
  auto keep = item.view;
  Point at = engine::base::positionIn(*item.view, *p_);
  seat(*p_, *item.view, {at.x, RIDER_Y});
}

YouYongQuan::YouYongQuan() { type = Constant::TYPE_YOU_YONG_QUAN; }

YouYongQuanTianE::YouYongQuanTianE() { type = Constant::TYPE_YOU_YONG_QUAN_TIAN_E; }

bool YouYongQuan::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  Point at;
  return riderAt(item, at) && std::abs(at.x + 9) < 100 && at.y > 38 && at.y < 177;
}

void YouYongQuan::handleDrop(engine::vo::TouchedPointItem& item) {
  if (!item.view || !p_) return;
  auto keep = item.view;
  // One seat: whoever sits there makes room for the newcomer.
  auto old = p_->children();
  // old is a copy of the list, because removing a child changes p_ while the loop runs.
  for (auto& o : old) {
    if (o == item.view) continue;
    // Passing this ring excludes it from the new drop, or it could take the pushed rider straight
    // back.
    if (auto* rider = dynamic_cast<InteractiveObj*>(o.get())) rider->moveByAndRelease(PUSH_OUT, this);
    else p_->removeChild(o.get());
  }
  seat(*p_, *item.view, SEAT);
}

FanChuanBan::FanChuanBan(int ban) : huaBanType(ban) { type = Constant::TYPE_FAN_CHUAN_BAN; }

void FanChuanBan::onDown(platform::Event& e) {
  if (auto* sand = getChildByName("sand")) removeChild(sand);
  InteractiveObj::onDown(e);
}

}  // namespace world::outdoor
