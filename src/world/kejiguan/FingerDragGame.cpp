/*
 * Routes presses, moves and releases to a derived game, keeping one Drag entry per dragged item. A
 * press reaches pressed, which may call startDrag; from then on the stage handlers look the finger
 * up by touch id and call dragMoved or dragReleased. The stage is listened to only while dragList
 * has entries. A drag ends by release, by endDrag from the game, or by the game leaving the stage,
 * and endDrag alone does not call dragReleased.
 */
#include "world/kejiguan/FingerDragGame.h"

#include <algorithm>

#include "app/MouseTouch.h"
#include "platform/core/PointerEvent.h"

namespace world::kejiguan {

using platform::EventListener;
using platform::MouseEvent;

void FingerDragGame::constructed() {
  addEventListener(platform::Event::REMOVED_FROM_STAGE, EventListener(this, &FingerDragGame::onRemovedFromStage));
}

bool FingerDragGame::isDragged(const platform::DisplayObject* item) const {
  return std::any_of(dragList.begin(), dragList.end(), [item](const Drag& d) { return d.item.get() == item; });
}

const FingerDragGame::Drag* FingerDragGame::dragOf(int touchId) const {
  for (auto& d : dragList)
    if (d.touchId == touchId) return &d;
  return nullptr;
}

void FingerDragGame::listenPress(platform::DisplayObject& item) {
  app::MouseTouch::addEventListener(item, MouseEvent::MOUSE_DOWN, EventListener(this, &FingerDragGame::onPress));
}

void FingerDragGame::unlistenPress(platform::DisplayObject& item) {
  // Has to name the same event, object and method as listenPress to take that listener off.
  app::MouseTouch::removeEventListener(item, MouseEvent::MOUSE_DOWN, EventListener(this, &FingerDragGame::onPress));
}

void FingerDragGame::startDrag(platform::DisplayObject& item, int touchId, platform::Point offset) {
  dragList.push_back({item.self(), touchId, offset});
  hookStage();
}

void FingerDragGame::endDrag(const platform::DisplayObject* item) {
  std::erase_if(dragList, [item](const Drag& d) { return d.item.get() == item; });
  if (dragList.empty()) unhookStage();
}

platform::Point FingerDragGame::fingerIn(const platform::Event& e) const {
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p ? globalToLocal(p->stagePoint()) : platform::Point{};
}

void FingerDragGame::onPress(platform::Event& e) {
  e.stopPropagation();
  auto* item = e.currentTargetAs<platform::DisplayObject>();
  // Only direct children qualify, because an item's x and y are then in the same space as
  // fingerIn's point.
  if (!item || item->parent() != this) return;
  pressed(*item, app::MouseTouch::touchId(e), fingerIn(e));
}

void FingerDragGame::onStageMove(platform::Event& e) {
  const Drag* d = dragOf(app::MouseTouch::touchId(e));
  if (!d) return;
  // A copy: the game may end this drag while it handles the move.
  Drag drag = *d;
  dragMoved(*drag.item, drag.offset, fingerIn(e));
}

void FingerDragGame::onStageUp(platform::Event& e) {
  const Drag* d = dragOf(app::MouseTouch::touchId(e));
  if (!d) return;
  // Copied because endDrag erases the entry d points to; the copy also keeps the item alive for
  // dragReleased.
  auto item = d->item;
  endDrag(item.get());
  dragReleased(*item);
}

void FingerDragGame::onRemovedFromStage(platform::Event& e) {
  if (e.target() != this) return;
  // A finger still down when the place is left would never be heard letting go.
  auto left = std::move(dragList);
  dragList.clear();
  // Comes before the callbacks, so dragReleased sees no drag and no stage hook, as after a normal
  // release.
  unhookStage();
  for (auto& d : left) dragReleased(*d.item);
}

void FingerDragGame::hookStage() {
  auto* st = stage();
  // A second finger shares the handlers already in place, so each event is delivered once however
  // many items are dragged.
  if (hooked_ || !st) return;
  // The stage is remembered so that the handlers come off the same one, whatever stage() returns
  // later.
  hooked_ = st;
  app::MouseTouch::addEventListener(*st, MouseEvent::MOUSE_MOVE, EventListener(this, &FingerDragGame::onStageMove));
  app::MouseTouch::addEventListener(*st, MouseEvent::MOUSE_UP, EventListener(this, &FingerDragGame::onStageUp));
}

void FingerDragGame::unhookStage() {
  if (!hooked_) return;
  app::MouseTouch::removeEventListener(*hooked_, MouseEvent::MOUSE_MOVE, EventListener(this, &FingerDragGame::onStageMove));
  app::MouseTouch::removeEventListener(*hooked_, MouseEvent::MOUSE_UP, EventListener(this, &FingerDragGame::onStageUp));
  hooked_ = nullptr;
}

}  // namespace world::kejiguan
