#pragma once
// The drag road: carries every finger's drag from "drag_start" to the drop, and resolves the
// drops that code makes ("drag_drop"). It takes the dragged thing into its owner's drag layer
// (raised by the screen's drag offset), follows it by the finger's touch id, lets the scene
// react to the hover, ends the drag of food that a mouth ate on the way, and on release offers
// the thing to its owner's catcher first and otherwise drops it on the scene.
//
// A finger drags one thing and a thing follows one finger: a "drag_start" for a finger or a
// thing that a drag holds already starts nothing. A drag whose thing has left the drag layer
// (laid down by code meanwhile) has ended: its finger moves and drops nothing.
//
// The world view and the developer's test floor each own one; the stage's move and release
// listeners exist exactly while a drag runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/vo/TouchedPointItem.h"
#include "platform/core/DisplayObject.h"

namespace engine {

namespace base {
class BaseFloor;
}

class DragRoad : public platform::Object {
 public:
  struct Hooks {
    // The floor that resolves hovers and drops now (required).
    std::function<base::BaseFloor*()> scene;
    // Offered every thing a finger lets go, before the scene; true when it took it.
    std::function<bool(const platform::DisplayObjectPtr&)> catcher;
    // Every pointer move on the stage while a drag runs, in drag-layer coordinates, whether
    // that pointer drags something or not.
    std::function<void(platform::Point)> moved;
    // The first drag began; the last one ended.
    std::function<void()> began, ended;
  };

  // Listens for the drag events that bubble up to `owner`; `dragLayer` lies inside it.
  DragRoad(platform::DisplayObjectContainer& owner, platform::DisplayObjectContainer& dragLayer, Hooks hooks);
  ~DragRoad() override;
  DragRoad(const DragRoad&) = delete;
  DragRoad& operator=(const DragRoad&) = delete;

  // The drags in progress, in the order they began.
  const std::vector<vo::TouchedPointItemPtr>& drags() const { return drags_; }
  // Ends the drags of finger `id` as its lift would.
  void releaseTouch(int id);
  // Ends every drag as if each finger had been lifted.
  void releaseAll();
  // Forgets the stage without touching the drags (the owner is being thrown away).
  void stopListening();

 private:
  void onDragStart(platform::Event& e);
  void onDragDrop(platform::Event& e);
  void onMove(platform::Event& e);
  void onUp(platform::Event& e);
  void onRemovedFromStage(platform::Event& e);
  void listen();
  void finish(const vo::TouchedPointItemPtr& r);
  void prune();
  vo::TouchedPointItemPtr dragOf(int touchId) const;
  bool carries(const platform::DisplayObject& view) const;
  bool live(const vo::TouchedPointItem& r) const;
  std::shared_ptr<platform::Object> keepOwner() const;

  platform::DisplayObjectContainer& owner_;
  platform::DisplayObjectContainer& dragLayer_;
  Hooks hooks_;
  std::vector<vo::TouchedPointItemPtr> drags_;
  platform::DisplayObject* stage_ = nullptr;
  std::weak_ptr<void> stageLife_;
};

}  // namespace engine
