/*
 * Defines where the shop's counter, chair and table take a drop and where the thing comes to rest.
 * For each, canAcceptItem measures the thing in the fixture's space, and handleDrop then moves it
 * into an inner container. People are placed by their origin, goods on the counter and table by
 * their rectangle.
 */
#include "world/shangdian/ShopFixtures.h"

#include <cmath>

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "world/shangdian/ShopDrop.h"

namespace world::shangdian {

using app::Constant;
using engine::base::InteractiveObj;
using engine::vo::TouchedPointItem;
using platform::Point;
using platform::Rectangle;

void HolderFixture::addHolder(const char* name, Nested nested) {
  holder_ = platform::make<platform::Sprite>();
  holder_->name = name;
  addChild(holder_);
  // The holder is passed to addChildContainer only when the caller asks for Searched.
  if (nested == Nested::Searched) addChildContainer(*holder_);
}

// ---- checkout counter ----

CashCenter::CashCenter() {
  person_ = platform::make<platform::Sprite>();
  person_->name = "personContainer";
  items_ = platform::make<platform::Sprite>();
  items_->name = "itemContainer";
}

void CashCenter::constructed() {
  // The cashier stands behind the counter's art; what is set on it stands in front.
  addChildAt(person_, 0);
  // Added last to lie over the art; of the two containers only the cashier's goes to
  // addChildContainer.
  addChild(items_);
  addChildContainer(*person_);
}

bool CashCenter::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  if (isPerson(item.view.get())) {
    Point o = engine::base::positionIn(*item.view, *this);
    // All limits are exclusive, and there is none upwards: an origin at (100, -500) is still
    // accepted.
    return o.x > 22 && o.x < 185 && o.y < 187;
  }
  Rectangle r = rectIn(*item.view, *this);
  return r.left() > -39 && r.right() < 330 && r.bottom() < TOP_Y;
}

void CashCenter::handleDrop(TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  if (isPerson(view.get())) {
    Point o = engine::base::positionIn(*view, *person_);
    // Only the height changes: the origin is brought to CASHIER_Y, up or down, and x stays where
    // the finger left it.
    takeInto(*person_, *view, 0, CASHIER_Y - o.y, false);
    return;
  }
  Rectangle r = rectIn(*view, *items_);
  // canAcceptItem wants the bottom above TOP_Y, so goods settle downwards: a bottom 30 units above
  // it gives a move of 30.
  takeInto(*items_, *view, 0, TOP_Y - r.bottom(), false);
}

// ---- chair ----

Chair::Chair() { acceptableList = {Constant::TYPE_PERSON}; }

bool Chair::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Point o = engine::base::positionIn(*item.view, *this);
  return std::abs(o.x) < 50 && o.y > -109 && o.y < 146;
}

void Chair::handleDrop(TouchedPointItem& item) {
  auto view = item.view;
  if (!view || !holder_) return;
  auto keep = self();
  // A copy of the list, because releasing a sitter can take it out of the holder during the loop.
  // The dropped person is skipped, as they may already be sitting here.
  auto sitters = holder_->children();
  for (auto& s : sitters)
    if (s != view)
      if (auto* o = dynamic_cast<InteractiveObj*>(s.get())) o->moveByAndRelease({PUSH_OUT, PUSH_OUT}, this);
  engine::base::moveInto(*holder_, *view);
  // Set after the move into the holder, since the seat position is in the holder's coordinates.
  if (auto* o = dynamic_cast<InteractiveObj*>(view.get())) o->moveTo(SEAT_X, SEAT_Y);
  else view->setX(SEAT_X), view->setY(SEAT_Y);
}

// ---- table ----

Desk::Desk() { disacceptableList = {Constant::TYPE_CART, Constant::TYPE_PERSON}; }

bool Desk::canAcceptItem(const TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectIn(*item.view, *this);
  // The bottom must lie strictly between -105 and -57, so -80 passes and -57 does not.
  return r.left() > -178 && r.right() < 178 && r.bottom() > -105 && r.bottom() < -57;
}

void Desk::handleDrop(TouchedPointItem& item) {
  // The thing stays at the height where it was let go; the zero offset leaves only the depth sort
  // to do.
  if (item.view && holder_) takeInto(*holder_, *item.view, 0, 0, true);
}

void Desk::addItem(platform::DisplayObject& item) {
  if (holder_) engine::base::moveInto(*holder_, item);
}

std::optional<Rectangle> Desk::depthRect(const platform::DisplayObject* space) const {
  // Only the height shrinks, so the top edge stays and the bottom edge used for sorting moves up
  // by DEPTH_SHORTER.
  Rectangle b = getBounds(space);
  b.height -= DEPTH_SHORTER;
  return b;
}

}  // namespace world::shangdian
