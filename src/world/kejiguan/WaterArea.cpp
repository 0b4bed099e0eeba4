/*
 * Takes things dropped on the water, decides from position whether each ends up in or out of it,
 * and moves it into one of two sprites. Characters are judged by their origin, objects by their
 * rectangle, and both use separate rules left and right of one dividing x. Sloping lines supply
 * the borders, with y growing downward. An object that ends in the water is told so by an action
 * word, which the turtle answers by showing its ripple.
 */
#include "world/kejiguan/WaterArea.h"

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Value.h"

namespace world::kejiguan {

using app::Constant;
using engine::base::InteractiveObj;
using platform::Point;
using platform::Rectangle;

namespace {
// Interactive objects are measured by the rectangle they declare, which may differ from their art;
// anything else by its drawn bounds.
Rectangle rectIn(const platform::DisplayObject& o, const platform::DisplayObject& space) {
  if (auto* io = dynamic_cast<const InteractiveObj*>(&o)) return io->getValidRect(&space);
  return o.getBounds(&space);
}
void tell(platform::DisplayObject& o, const char* word) {
  if (auto* io = dynamic_cast<InteractiveObj*>(&o)) io->doAction(InteractiveObj::action(word));
}
}  // namespace

WaterArea::WaterArea() {
  disacceptableList = {Constant::TYPE_CART};
  water_ = platform::make<platform::Sprite>();
  water_->name = "waterSprite";
  top_ = platform::make<platform::Sprite>();
  top_->name = "topSprite";
}

void WaterArea::constructed() {
  stop();
  // The water sprite goes behind all the art and the top sprite in front of it, so this must run
  // once the art's children exist.
  addChildAt(water_, 0);
  addChild(top_);
  addChildContainer(*water_);
  addChildContainer(*top_);
  if (auto* turtle = getChildByName("turtle")) top_->addChild(turtle->self());
  else app::log(this, "no turtle in the art");
}

std::optional<Rectangle> WaterArea::depthRect(const platform::DisplayObject* space) const {
  Rectangle b = getBounds(space);
  b.height = 1;
  return b;
}

// Only the right side is limited here; positions too far left, too high or too low are corrected
// on drop.
bool WaterArea::canAcceptItem(const engine::vo::TouchedPointItem& item) {
  if (!item.view) return false;
  if (InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_PERSON)
    return engine::base::positionIn(*item.view, *this).x < PERSON_MAX_X;
  return rectIn(*item.view, *this).right() < ITEM_MAX_RIGHT;
}

void WaterArea::handleDrop(engine::vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  auto keep = self();
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  if (obj && InteractiveObj::kindOf(view.get()) == Constant::TYPE_PERSON) dropPerson(*obj, *view);
  else dropItem(*view);
}

void WaterArea::standOnBank(platform::DisplayObject& view) {
  engine::base::moveInto(*top_, view);
  engine::vo::SortChildren::sort(*top_, &view);
}

void WaterArea::dropPerson(InteractiveObj& person, platform::DisplayObject& view) {
  Point p = engine::base::positionIn(view, *this);
  if (p.x < LEFT_MOST) p.x = LEFT_MOST;
  if (p.y > PERSON_MAX_Y) p.y = PERSON_MAX_Y;
  person.stopMove();
  bool swims = false;
  if (p.x < SPLIT_X) {
    // The line runs from -520, 545 to -22, 115, so at x -271 it lies at y 330: a character at y
    // 300 swims and one at 350 stands on the bank.
    swims = swimLine.getY(p.x) > p.y;
    engine::base::moveInto(swims ? *water_ : *top_, view);
    view.setX(p.x), view.setY(p.y);
  } else {
    swims = p.y < RIGHT_SWIM_Y;
    engine::base::moveInto(swims ? *water_ : *top_, view);
    view.setX(p.x), view.setY(p.y);
    if (swims) {
      // Measured after the move, so the corrections start from the final place. A right edge at
      // 570 shifts the swimmer 12 to the left.
      Rectangle r = person.getValidRect(this);
      if (r.right() > SWIM_RIGHT) view.setX(view.x() - (r.right() - SWIM_RIGHT));
      if (r.top() < SWIM_TOP) view.setY(view.y() + (SWIM_TOP - r.top()));
    }
  }
  if (swims) tell(view, "waterFloat");
  else engine::vo::SortChildren::sort(*top_, &view);
}

void WaterArea::dropItem(platform::DisplayObject& view) {
  // The common start: no further left than the character's limit, at once.
  Point p = engine::base::positionIn(view, *this);
  engine::base::moveInto(*top_, view);
  if (p.x < LEFT_MOST) view.setX(view.x() + (LEFT_MOST - p.x));
  auto* obj = dynamic_cast<InteractiveObj*>(&view);
  if (obj) obj->stopMove();
  // Taken after the shift to the left limit; the offsets below are worked out from this rectangle
  // and applied together at the end.
  Rectangle r = rectIn(view, *this);
  double tx = r.x + r.width / 2;
  double dx = 0, dy = r.bottom() > ITEM_MAX_BOTTOM ? ITEM_MAX_BOTTOM - r.bottom() : 0;
  bool inWater = false;
  if (tx > SPLIT_X) {
    if (r.bottom() < ITEM_MIN_BOTTOM) dy = ITEM_MIN_BOTTOM - r.bottom();
    // The shore line is read at the height where the object will come to rest. With its bottom at
    // 508 the line is at x 111, so a centre at 100 is wet and one at 150 is dry.
    inWater = tx <= SHORE_MAX_X && tx < shoreLine.getX(r.bottom() + dy);
  } else {
    if (r.left() < ITEM_MIN_LEFT) {
      dx = ITEM_MIN_LEFT - r.left();
      tx += dx;
    }
    // Above the slope (after the lift off the front edge) it sinks onto it, and then keeps its
    // left edge right of where its centre met the slope.
    double bed = slopeLine.getY(tx);
    if (bed > r.bottom() + dy) {
      // Replaces the earlier dy, since both are measured from the unmoved bottom. An object 80
      // wide with its centre at -269 and bottom at 300 meets the slope at 413.5: dy is 113.5, and
      // its left edge moves from -309 to -269, a dx of 40.
      dy = bed - r.bottom();
      double minLeft = slopeLine.getX(bed);
      if (r.left() + dx < minLeft) dx += minLeft - (r.left() + dx);
    }
    inWater = true;
  }
  if (inWater) tell(view, "InWater");
  if (obj) obj->moveBy(dx, dy);
  else view.setX(view.x() + dx), view.setY(view.y() + dy);
  engine::vo::SortChildren::sort(*top_, &view, Point{dx, dy});
}

}  // namespace world::kejiguan
