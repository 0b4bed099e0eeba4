/*
 * Seats people and lays things on a long chair, then makes room by pushing the neighbours
 * sideways. canAcceptItem judges the drop by rectangles; handleDrop moves the object into
 * container_, works out its shift and passes the resulting rectangle to pushAside, which spreads
 * outwards and releases interactive objects pushed too far. hitRect is in the chair's space but is
 * compared with rectangles in container_, so container_ must stay at the chair's origin.
 */
#include "engine/base/BaseLongChair.h"

#include <set>
#include <vector>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"

namespace engine::base {

using app::Constant;
using platform::Rectangle;

namespace {
Rectangle rectOf(const platform::DisplayObject& o, const platform::DisplayObject& space) {
  if (auto* io = dynamic_cast<const InteractiveObj*>(&o)) return io->getValidRect(&space);
  return o.getBounds(&space);
}
double centreX(const Rectangle& r) { return r.x + r.width / 2; }
}  // namespace

BaseLongChair::BaseLongChair() {
  disacceptableList = {Constant::TYPE_CART};
  container_ = platform::make<platform::Sprite>();
  container_->name = "seatContainer";
}

void BaseLongChair::constructed() {
  addChild(container_);
  addChildContainer(*container_);
}

// Measured on first use and then kept, so later changes to hitView go unnoticed. A missing hitView
// stores an empty rectangle, which keeps the lookup and the log from repeating.
const Rectangle& BaseLongChair::hitRect() {
  if (!hit_) {
    auto* hv = getChildByName("hitView");
    if (!hv) app::log(this, "no hitView: the seat takes nothing");
    hit_ = hv ? hv->getBounds(this) : Rectangle{};
  }
  return *hit_;
}

std::optional<Rectangle> BaseLongChair::depthRect(const platform::DisplayObject* space) const {
  // For depth the chair ends DEPTH_SHORTER above its drawn bottom edge.
  Rectangle b = getBounds(space);
  b.height -= DEPTH_SHORTER;
  return b;
}

bool BaseLongChair::canAcceptItem(const vo::TouchedPointItem& item) {
  if (!item.view) return false;
  Rectangle r = rectOf(*item.view, *this);
  // A person is judged by fixed limits around the chair's origin: a bottom at -90 is refused, one
  // at -87 accepted.
  if (InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_PERSON)
    return r.bottom() >= -87 && r.bottom() <= 50 && r.right() >= -210 && r.left() <= 208;
  const Rectangle& h = hitRect();
  return !h.isEmpty() && r.intersects(h);
}

void BaseLongChair::handleDrop(vo::TouchedPointItem& item) {
  auto view = item.view;
  if (!view) return;
  moveInto(*container_, *view);
  Rectangle r = rectOf(*view, *container_);
  const Rectangle h = hitRect();
  double dx = 0, dy = 0;
  if (InteractiveObj::kindOf(view.get()) == Constant::TYPE_PERSON) {
    // A person is taken to reach 61 left and 50 right of x. On a seat starting at -200, x -150
    // reaches -211 and is moved 11 to the right.
    if (view->x() - 61 < h.left()) dx = h.left() - (view->x() - 61);
    else if (view->x() + 50 > h.right()) dx = h.right() - (view->x() + 50);
    dy = SIT_Y - view->y();
  } else {
    if (r.left() < h.left()) dx = h.left() - r.left();
    else if (r.right() > h.right()) dx = h.right() - r.right();
    // Things are placed by the middle of their height, people by their y.
    dy = LIE_Y - (r.top() + r.bottom()) / 2;
  }
  if (auto* o = dynamic_cast<InteractiveObj*>(view.get())) o->moveBy(dx, dy);
  // pushAside needs the rectangle where the object will end up, not where it was dropped.
  r.offset(dx, dy);
  pushAside(*view, r);
}

// Works in waves: the dropped object pushes those it overlaps, and these push the next ones from
// their new places. The checked set lets each child move at most once, so the loop ends.
void BaseLongChair::pushAside(platform::DisplayObject& dropped, const Rectangle& r) {
  struct Pushed {
    Rectangle rect;
    int side;
  };
  const Rectangle h = hitRect();
  std::vector<Pushed> wave{{r, 0}};
  std::set<const platform::DisplayObject*> checked{&dropped};
  auto keep = self();
  while (!wave.empty()) {
    std::vector<Pushed> next;
    // A copy per wave: a child that falls off is re-parented during the walk.
    auto kids = container_->children();
    for (auto& child : kids) {
      if (checked.count(child.get())) continue;
      Rectangle c = rectOf(*child, *container_);
      const Pushed* w = nullptr;
      for (auto& p : wave)
        if (c.intersects(p.rect)) {
          w = &p;
          break;
        }
      if (!w) continue;
      Rectangle o = c.intersection(w->rect);
      double p = 0;
      const Rectangle& wr = w->rect;
      if (w->side == 0) {
        // Jutting out on the left, a child moves left by the overlap: -30 to 20 against 0 to 100
        // moves 20 plus the gap. One lying wholly within leaves by the side its centre is nearer
        // to, and a tie goes right.
        if (c.left() < wr.left()) p = -(o.width + PUSH_GAP);
        else if (c.right() > wr.right()) p = o.width + PUSH_GAP;
        else if (centreX(c) < centreX(wr)) p = wr.left() - PUSH_GAP - c.width - c.left();
        else p = wr.right() + PUSH_GAP - c.left();
      } else if (w->side < 0) {
        // Later waves keep their direction, so a pushed child never drives another back towards
        // the dropped object.
        p = wr.left() - PUSH_GAP - c.width - c.left();
      } else {
        p = wr.right() + PUSH_GAP - c.left();
      }
      checked.insert(child.get());
      c.offset(p, 0);
      auto* obj = dynamic_cast<InteractiveObj*>(child.get());
      bool fallsOff = false;
      // People are judged by their new x, everything else by whether its shifted rectangle still
      // fits the seat.
      if (InteractiveObj::kindOf(child.get()) == Constant::TYPE_PERSON)
        fallsOff = child->x() + p < -232 || child->x() + p > 247;
      else
        fallsOff = c.left() < h.left() || c.right() > h.right();
      if (obj) {
        if (fallsOff) obj->moveByAndRelease({p, 0}, this);
        else obj->moveBy(p, 0);
      } else {
        child->setX(child->x() + p);
      }
      // The shifted rectangle and its direction become a source for the next wave, even when the
      // child falls off.
      next.push_back({c, p > 0 ? 1 : -1});
    }
    wave = std::move(next);
  }
}

}  // namespace engine::base
