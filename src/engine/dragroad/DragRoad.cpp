#include "engine/dragroad/DragRoad.h"

#include <algorithm>

#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveObj.h"
#include "engine/base/Reparent.h"
#include "engine/events/DragEvent.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"

namespace engine {

using platform::EventListener;
using platform::Point;

namespace {

void tell(platform::DisplayObject* view, const char* word) {
  if (auto* o = dynamic_cast<base::InteractiveObj*>(view)) o->doAction(base::InteractiveObj::action(word));
}

Point stagePointOf(const platform::Event& e) {
  auto* pe = dynamic_cast<const platform::PointerEvent*>(&e);
  return pe ? pe->stagePoint() : Point{};
}

events::DragEvent* dragEventOf(platform::Event& e) {
  auto* de = dynamic_cast<events::DragEvent*>(&e);
  return de && de->touchedPointItem && de->touchedPointItem->view ? de : nullptr;
}

}  // namespace

DragRoad::DragRoad(platform::DisplayObjectContainer& owner, platform::DisplayObjectContainer& dragLayer, Hooks hooks)
    : owner_(owner), dragLayer_(dragLayer), hooks_(std::move(hooks)) {
  owner_.addEventListener(events::DragEvent::DRAG_START, EventListener(this, &DragRoad::onDragStart));
  owner_.addEventListener(events::DragEvent::DRAG_DROP, EventListener(this, &DragRoad::onDragDrop));
  owner_.addEventListener(platform::Event::REMOVED_FROM_STAGE, EventListener(this, &DragRoad::onRemovedFromStage));
}

DragRoad::~DragRoad() { stopListening(); }

std::shared_ptr<platform::Object> DragRoad::keepOwner() const { return owner_.weak_from_this().lock(); }

vo::TouchedPointItemPtr DragRoad::dragOf(int touchId) const {
  auto it = std::find_if(drags_.begin(), drags_.end(), [touchId](auto& r) { return r->touchedId == touchId; });
  return it == drags_.end() ? nullptr : *it;
}

bool DragRoad::carries(const platform::DisplayObject& view) const {
  return std::any_of(drags_.begin(), drags_.end(), [&view](auto& r) { return r->view.get() == &view; });
}

bool DragRoad::live(const vo::TouchedPointItem& r) const { return r.view && r.view->parent() == &dragLayer_; }

// ---- start ----

void DragRoad::onDragStart(platform::Event& e) {
  auto* de = dragEventOf(e);
  if (!de) return;
  e.stopPropagation();
  prune();
  auto r = de->touchedPointItem;
  // One thing per finger, one finger per thing.
  if (dragOf(r->touchedId) || carries(*r->view)) return;
  auto obj = r->view;
  base::moveInto(dragLayer_, *obj);
  Point placed{obj->x(), obj->y()};
  obj->setY(obj->y() + app::ScreenSolution::getInstance()->dragOffsetY);
  r->touchedPoint = placed;
  Point finger = dragLayer_.globalToLocal(r->curPoint);
  r->curPoint = {finger.x - obj->x(), finger.y - obj->y()};
  drags_.push_back(r);
  if (drags_.size() > 1) return;
  listen();
  tell(obj.get(), "DragStart");
  if (hooks_.began) hooks_.began();
}

void DragRoad::listen() {
  if (stage_ || !owner_.stage()) return;
  stage_ = owner_.stage();
  stageLife_ = stage_->lifeToken();
  app::MouseTouch::listenMoveAndUp(*stage_, true, EventListener(this, &DragRoad::onMove),
                                   EventListener(this, &DragRoad::onUp));
}

void DragRoad::stopListening() {
  if (stage_ && !stageLife_.expired())
    app::MouseTouch::listenMoveAndUp(*stage_, false, EventListener(this, &DragRoad::onMove),
                                     EventListener(this, &DragRoad::onUp));
  stage_ = nullptr;
  stageLife_.reset();
}

// ---- move ----

void DragRoad::onMove(platform::Event& e) {
  auto keep = keepOwner();
  prune();
  Point p = dragLayer_.globalToLocal(stagePointOf(e));
  if (hooks_.moved) hooks_.moved(p);
  auto r = dragOf(app::MouseTouch::touchId(e));
  if (!r) return;
  auto obj = r->view;
  obj->setX(p.x - r->curPoint.x);
  obj->setY(p.y - r->curPoint.y);
  if (auto* s = hooks_.scene()) s->handleEnter(*r);
  tell(obj.get(), "DragMove");
  // Eaten on the way: the drag ends here, with no stop, drop or "Handled".
  auto* food = dynamic_cast<base::FoodItem*>(obj.get());
  if (food && food->isEated()) {
    finish(r);
    food->doEatAndReborn();
  }
}

// Takes a drag off the road; the last one stops the listening.
void DragRoad::finish(const vo::TouchedPointItemPtr& r) {
  auto it = std::find(drags_.begin(), drags_.end(), r);
  if (it == drags_.end()) return;
  drags_.erase(it);
  if (!drags_.empty()) return;
  stopListening();
  if (hooks_.ended) hooks_.ended();
}

// A thing that has left the drag layer (laid down by code, or taken by anything else) is no
// longer dragged: its finger's drag has ended.
void DragRoad::prune() {
  for (auto& r : std::vector(drags_))
    if (!live(*r)) finish(r);
}

// ---- release ----

void DragRoad::onUp(platform::Event& e) { releaseTouch(app::MouseTouch::touchId(e)); }

void DragRoad::releaseTouch(int id) {
  auto keep = keepOwner();
  prune();
  for (auto& r : std::vector(drags_)) {
    if (r->touchedId != id) continue;
    finish(r);
    auto obj = r->view;
    tell(obj.get(), "DragStop");
    bool caught = hooks_.catcher && hooks_.catcher(obj);
    if (!caught)
      if (auto* s = hooks_.scene()) s->handleDrop(*r, nullptr);
    tell(obj.get(), "Handled");
  }
}

void DragRoad::releaseAll() {
  while (!drags_.empty()) releaseTouch(drags_.front()->touchedId);
}

// The stage may go before the owner does: fingers still down are lifted while the stage can
// still be told to stop sending their moves.
void DragRoad::onRemovedFromStage(platform::Event& e) {
  if (e.target() != &owner_) return;
  releaseAll();
  stopListening();
}

// ---- drops by code ----

void DragRoad::onDragDrop(platform::Event& e) {
  auto* de = dragEventOf(e);
  if (!de) return;
  e.stopPropagation();
  auto r = de->touchedPointItem;
  auto keep = r->view;
  tell(r->view.get(), "DragStop");
  if (auto* s = hooks_.scene()) s->handleDrop(*r, de->lastHandler());
  // A dragged thing that code laid down meanwhile is no longer its finger's.
  prune();
}

}  // namespace engine
