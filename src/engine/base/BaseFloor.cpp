/*
 * Runs a walkable scene: it reads its marker children once into no-go areas and lines, then
 * decides where a dropped object ends up. Setup goes from constructed through onAdded to initUI
 * and fills the limits and lists that settling relies on. handleDrop first offers the object to
 * the fixtures through canHandleDrop; when none takes it, the object moves into childContainer,
 * gets the push worked out by settleOffset and is sorted by depth. settleOffset only computes, so
 * it also serves to fix a birth place before anything has moved.
 */
#include "engine/base/BaseFloor.h"

#include <cmath>

#include "app/Constant.h"
#include "app/Log.h"
#include "engine/base/IEscalator.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/disableShapes/DisableShape.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Log.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine::base {

using app::Constant;
using platform::Point;
using platform::Rectangle;

namespace {
// An interactive object answers with getValidRect, so the limits act on that rectangle; any other
// view is measured by its drawn bounds.
Rectangle rectIn(const platform::DisplayObject& view, const platform::DisplayObject& space) {
  if (auto* o = dynamic_cast<const InteractiveObj*>(&view)) return o->getValidRect(&space);
  return view.getBounds(&space);
}
}  // namespace

// A floor pans as one, so the renderer can move last frame's pixels instead of drawing again.
BaseFloor::BaseFloor() { setScrollLayer(true); }

// The order counts: initData sets the defaults, onDataReady lets a subclass replace them, and only
// then does onAdded read the scroll window to get maxX.
void BaseFloor::constructed() {
  auto* cv = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("containerView"));
  if (cv) {
    container = std::static_pointer_cast<platform::DisplayObjectContainer>(cv->self());
  } else {
    // Without its fixtures the floor still lays objects down.
    app::log(this, "no containerView; laying objects down in an empty one");
    auto s = platform::make<platform::Sprite>();
    s->name = "containerView";
    addChildAt(s, 0);
    container = s;
  }
  childContainer = container;
  initData();
  onDataReady();
  if (stage()) {
    platform::Event e(platform::Event::ADDED_TO_STAGE);
    // On a floor that is already on the stage the event has passed, so the handler is called
    // directly with one made here.
    onAdded(e);
  } else {
    addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &BaseFloor::onAdded));
  }
}

void BaseFloor::initData() {
  minX = 0;
  canSort = true;
  disableAreas.clear();
  disableTrapezoids.clear();
}

void BaseFloor::onAdded(platform::Event&) {
  // Setup runs once, however often the floor returns to the stage.
  if (setUp_) return;
  setUp_ = true;
  removeEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &BaseFloor::onAdded));
  if (scrollRect()) {
    maxX = scrollRect()->width;
  } else {
    // Measured before initUI takes the markers away, so areaViews still counts towards this edge.
    maxX = getBounds(this).right();
    app::log(this, "no scroll window; the right limit is the drawn edge", maxX);
  }
  initUI();
}

void BaseFloor::initUI() {
  auto* av = dynamic_cast<platform::DisplayObjectContainer*>(getChildByName("areaViews"));
  if (!av) return;
  auto keep = av->self();
  auto markers = av->children();
  for (auto& m : markers) {
    if (auto* line = dynamic_cast<disableShapes::DisableShape*>(m.get())) {
      addLinesFromView(*line);
      continue;
    }
    // The area is kept in the floor's coordinates, while settleOffset is given rectangles in
    // childContainer. The two spaces must coincide for an area to act where it was drawn.
    vo::DisableArea area(m->getBounds(this));
    if (auto* marker = dynamic_cast<disableShapes::DisableAreaMarker*>(m.get())) marker->addRules(area);
    disableAreas.push_back(area);
  }
  // The markers serve as data only; once read they leave the display list and are no longer drawn.
  removeChild(av);
}

void BaseFloor::addLinesFromView(disableShapes::DisableShape& marker) {
  std::vector<Point> points;
  // The names count up from p1 and the first missing number ends the list: p1, p2 and p4 give two
  // points.
  for (int i = 1;; ++i) {
    auto* p = marker.getChildByName("p" + std::to_string(i));
    if (!p) break;
    points.push_back(marker.localTo(this, {p->x(), p->y()}));
  }
  for (auto& l : vo::LineVo::parseLines(points)) disableTrapezoids.emplace_back(l, marker.dir);
}

// Limits come first, then areas, then lines, each judging the rectangle as shifted so far. A
// balloon skips all of that and gets a vertical push only: with its top at 200 the result is -190.
Point BaseFloor::settleOffset(const Rectangle& start, int kind) const {
  if (kind == Constant::TYPE_BUBBLE) return {0, BUBBLE_TOP - start.top()};
  Rectangle r = start;
  double dx = 0, dy = 0;
  // When an object breaks both limits of an axis, the bottom wins over the top and the left over
  // the right. A rectangle reaching down to 1130 gets dy -50.
  if (r.bottom() > FLOOR_BOTTOM) dy = FLOOR_BOTTOM - r.bottom();
  else if (r.top() < 0) dy = -r.top();
  if (r.left() < minX) dx = minX - r.left();
  else if (r.right() > maxX) dx = maxX - r.right();
  r.offset(dx, dy);
  Point total{dx, dy};
  // Each area pushes at most once per drop; a push may move the object into another area.
  std::vector<const vo::DisableArea*> left;
  for (auto& a : disableAreas) left.push_back(&a);
  bool pushed = true;
  // Another pass follows only if the last one pushed, since the shifted rectangle may now touch an
  // area that had let it by. Each push strikes its area off the list, so two areas pushing towards
  // each other cannot keep the loop going.
  while (pushed && !left.empty()) {
    pushed = false;
    for (auto it = left.begin(); it != left.end();) {
      if (auto p = (*it)->adjust(r)) {
        r.offset(p->x, p->y);
        total = total + *p;
        it = left.erase(it);
        pushed = true;
      } else {
        ++it;
      }
    }
  }
  // The first line that answers settles it; the later ones are not asked.
  for (auto& t : disableTrapezoids)
    if (auto p = t.handleView(r)) {
      total = total + *p;
      break;
    }
  return total;
}

// More than a question: when a fixture is found the drop is carried out here, so a true result
// means the caller must not lay the object down as well.
bool BaseFloor::canHandleDrop(vo::TouchedPointItem& item, IDropHandler* lastHandler) {
  if (!container || !item.view) return false;
  bool bubble = InteractiveObj::kindOf(item.view.get()) == Constant::TYPE_BUBBLE;
  auto kids = container->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* target = dynamic_cast<IDropHandler*>(it->get());
    if (!target) continue;
    // The handler returned may be another object than the child that was asked, so the balloon
    // check below looks at the handler and not at the child.
    IDropHandler* h = target->findHandler(item, lastHandler);
    if (!h) continue;
    // A balloon goes to a character only.
    if (bubble && InteractiveObj::kindOf(dynamic_cast<platform::DisplayObject*>(h)) != Constant::TYPE_PERSON) continue;
    platform::trace("handle drop");
    h->handleDrop(item);
    return true;
  }
  return false;
}

void BaseFloor::handleDrop(vo::TouchedPointItem& item, IDropHandler* lastHandler) {
  auto view = item.view;
  if (!view || !childContainer) return;
  auto keep = self();
  auto* obj = dynamic_cast<InteractiveObj*>(view.get());
  int kind = InteractiveObj::kindOf(view.get());
  // Something whose first drag content began has no birth place yet: it is born where this
  // drop lays it down, so that using it up sends it back like anything else.
  if (obj && !obj->bornInfo) {
    // This must come before the offer to the fixtures, because one of them may take the object and
    // end the method. The view has not moved yet, so its position is converted into
    // childContainer.
    Point at = positionIn(*view, *childContainer);
    Point settle = settleOffset(obj->getValidRect(childContainer.get()), kind);
    obj->createBornInfoAt(*childContainer, at + settle);
  }
  if (canHandleDrop(item, lastHandler)) return;

  moveInto(*childContainer, *view);
  Rectangle r = rectIn(*view, *childContainer);
  if (kind == Constant::TYPE_BUBBLE) {
    Point p = settleOffset(r, kind);
    if (obj) obj->moveBy(p.x, p.y);
    return;
  }
  if (kind == Constant::TYPE_HUA_BAN) {
    double ban = 1;
    // If the number cannot be read or is not finite, type 1 is used. The cast drops fractions, so
    // 2.7 picks the class ending in 2.
    if (!view->getNumber("banType", ban) || !std::isfinite(ban)) ban = 1;
    auto sail = platform::ClassRegistry::instance().create<InteractiveObj>(SAIL_BOARD_CLASS +
                                                                           std::to_string(static_cast<int>(ban)));
    if (sail) {
      sail->setX(view->x());
      sail->setY(view->y());
      if (view->parent()) view->parent()->removeChild(view.get());
      if (auto* sand = sail->getChildByName("sand")) sand->setVisible(false);
      childContainer->addChild(sail);
      // From here on the push and the sort act on the sail board; item.view still holds the
      // surfboard.
      view = sail;
      obj = sail.get();
    } else {
      app::log(this, "no sail board for the surfboard; it stays a surfboard");
    }
  }
  Point total = settleOffset(r, kind);
  if (obj) {
    obj->moveBy(total.x, total.y);
  } else {
    view->setX(view->x() + total.x);
    view->setY(view->y() + total.y);
  }
  // Balloons, and whatever a fixture took, have returned before this point and are not sorted
  // here.
  if (canSort) vo::SortChildren::sort(*childContainer, view.get(), total);
}

void BaseFloor::handleEnter(vo::TouchedPointItem& item) {
  auto* obj = dynamic_cast<InteractiveObj*>(item.view.get());
  // People and carts are not announced; other interactive objects go out to the listeners as
  // "view".
  if (!obj || obj->type == Constant::TYPE_PERSON || obj->type == Constant::TYPE_CART) return;
  auto p = app::makePayload();
  p->setObject("view", obj->sharedAs<platform::Object>());
  Constant::moveListener.broadcast(Constant::MOVE_CHECK, p);
}

void BaseFloor::handleEscalator(InteractiveObj& person, int direction) {
  // Only a direct child of the container is found by this name, not one nested deeper.
  auto* e = container ? dynamic_cast<IEscalator*>(container->getChildByName("escalator")) : nullptr;
  if (!e) {
    app::log(this, "no escalator here");
    return;
  }
  e->handleAutoPerson(person, direction);
}

void BaseFloor::handlePacker(const Point& stagePoint, int design) {
  if (container) findInMc(*container, stagePoint, design);
}

// Searches depth first in list order. The first interactive object whose bounds hold the point is
// packed and ends the search, and its own children are not looked at.
bool BaseFloor::findInMc(platform::DisplayObjectContainer& mc, const Point& stagePoint, int design) {
  auto kids = mc.children();
  for (auto& child : kids) {
    // Point and bounds are compared in the child's own space, so a rotated child is not tested
    // against a wider upright box.
    Point local = child->globalToLocal(stagePoint);
    if (!child->getBounds(child.get()).containsPoint(local)) continue;
    if (auto* obj = dynamic_cast<InteractiveObj*>(child.get())) {
      obj->doPack(design);
      return true;
    }
    // A container that was hit but holds no match does not end the search; its later siblings
    // still get their turn.
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(child.get()))
      if (findInMc(*c, stagePoint, design)) return true;
  }
  return false;
}

}  // namespace engine::base
