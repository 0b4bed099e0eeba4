/*
 * Runs two drop zones that place what they take in display layers of their own. The diving stall
 * keeps characters in a layer at the back and other things in one at the front, and chooses a
 * resting height from where the thing was let go. The tent puts its guests in one layer behind its
 * art and, after each drop, checks whether the party is complete. The constructors create the
 * layers, and constructed() puts them among the art's children.
 */
#include "world/outdoor/StallTent.h"

#include <cmath>
#include <set>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/rewards/CaiDanController.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "world/outdoor/FloorDrop.h"
#include "world/outdoor/JuiceRects.h"

namespace world::outdoor {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;

namespace {
bool isPerson(const platform::DisplayObject* v) { return InteractiveObj::kindOf(v) == Constant::TYPE_PERSON; }
}  // namespace

// ---- diving stall ----

QianShuiTan::QianShuiTan() {
  // Created here rather than in constructed() because the accessors dereference both pointers
  // without a check.
  persons_ = platform::make<platform::Sprite>();
  persons_->name = "personContainer";
  objects_ = platform::make<platform::Sprite>();
  objects_->name = "objContainer";
}

void QianShuiTan::constructed() {
  addChildAt(persons_, 0);
  addChild(objects_);
  addChildContainer(*persons_);
  if (auto vendor = engine::PersonPanel::getInstance()->getPerson(VENDOR_ID)) {
    persons_->addChild(vendor);
    vendor->setX(VENDOR_X);
    vendor->setY(STAND_Y);
  } else {
    app::log(this, "no vendor in the tray");
  }
}

bool QianShuiTan::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (isPerson(item.view.get())) {
    Point o = engine::base::positionIn(*item.view, *this);
    // There is no upper limit on height: a character let go far above the counter is still taken
    // and then moved to STAND_Y.
    return std::abs(o.x) < 99 && o.y < 116;
  }
  Rectangle r = validRectIn(*item.view, *this);
  return r.left() > -448 && r.right() < 480 && r.bottom() < 258;
}

// Works in three bands by the bottom edge: above 10 the thing goes down to the counter, from 10 to
// 45 it stays, and below that it goes to the ground line at 248. Only the ground band corrects x.
// For example, left -430 and bottom 100 give a move of (16, 148).
Point QianShuiTan::settleBy(const Rectangle& r) {
  if (r.bottom() < COUNTER_Y) return {0, COUNTER_Y - r.bottom()};
  if (r.bottom() <= FRONT_MIN_Y) return {};
  double dx = 0;
  if (r.left() < GROUND_LEFT) dx = GROUND_LEFT - r.left();
  else if (r.right() > GROUND_RIGHT) dx = GROUND_RIGHT - r.right();
  return {dx, GROUND_Y - r.bottom()};
}

void QianShuiTan::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (isPerson(view.get())) {
    engine::base::moveInto(*persons_, *view);
    if (obj) obj->moveTo(view->x(), STAND_Y);
    return;
  }
  engine::base::moveInto(*objects_, *view);
  Point by = settleBy(validRectIn(*view, *objects_));
  if (obj && (by.x != 0 || by.y != 0)) obj->moveBy(by.x, by.y);
  engine::vo::SortChildren::sort(*objects_, view.get(), by);
}

// ---- tent ----

ZhangPeng::ZhangPeng() {
  acceptableList = {Constant::TYPE_PERSON};
  container_ = platform::make<platform::Sprite>();
  container_->name = "personContainer";
}

void ZhangPeng::constructed() {
  addChildAt(container_, 0);
  if (auto* m = getChildByName("maskView")) container_->setMask(m->self());
  else app::log(this, "no maskView: the tent shows its guests unmasked");
  if (auto* cover = getChildByName("cover")) {
    cover->mouseEnabled = false;
    // mouseEnabled covers only the cover itself; its nested children need this second flag to let
    // touches through to the guests behind.
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(cover)) c->mouseChildren = false;
  }
}

bool ZhangPeng::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = validRectIn(*item.view, *this);
  return r.left() > -529 && r.right() < 522 && r.bottom() < 270;
}

bool ZhangPeng::hasPartyFriends() const {
  std::set<int> skins;
  for (auto& c : container_->children())
    if (auto* p = dynamic_cast<engine::Person*>(c.get())) skins.insert(p->skin());
  // A set counts each skin once, so three guests with skin 1 do not make a party, and extra guests
  // do not prevent one.
  return skins.count(1) && skins.count(2) && skins.count(3);
}

void ZhangPeng::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  // Must come before the party check, so that the newcomer is counted among the guests.
  dropOntoFloor(*container_, *view, FLOOR_Y);
  if (!hasPartyFriends()) return;
  // The party replays every time; the egg itself is stored once.
  app::rewards::CaiDanController::getInstance()->check(app::rewards::CaiDanController::CAI_DAN_GOU_HUO_DANCE);
  if (auto* fire = dynamic_cast<platform::MovieClip*>(getChildByName("fire"))) fire->gotoAndPlay(2);
}

}  // namespace world::outdoor
