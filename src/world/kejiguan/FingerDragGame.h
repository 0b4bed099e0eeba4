#pragma once
// Base of the science hall's two small drag games: each bone or piece takes its own presses
// through MouseTouch (the press goes no further, so the world view never pans or drags for it),
// and while any finger drags, the stage's move and release handlers follow that finger by id.
#include <memory>
#include <vector>

#include "platform/core/Geom.h"
#include "platform/core/Stage.h"
#include "platform/timeline/MovieClip.h"

namespace world::kejiguan {

class FingerDragGame : public platform::MovieClip {
 public:
  struct Drag {
    std::shared_ptr<platform::DisplayObject> item;
    int touchId = 0;
    platform::Point offset;  // from the item's origin to the finger, in the game's space
  };
  const std::vector<Drag>& drags() const { return dragList; }
  bool isDragged(const platform::DisplayObject* item) const;
  bool stageHooked() const { return hooked_ != nullptr; }

  void constructed() override;

 protected:
  void listenPress(platform::DisplayObject& item);
  void unlistenPress(platform::DisplayObject& item);
  void startDrag(platform::DisplayObject& item, int touchId, platform::Point offset);
  // Ends a drag without a release; the stage handlers go once no drag is left.
  void endDrag(const platform::DisplayObject* item);

  // A press on an item, at the finger's point in the game's space.
  virtual void pressed(platform::DisplayObject& item, int touchId, platform::Point pt) = 0;
  // The dragging finger moved to `pt` (the game's space).
  virtual void dragMoved(platform::DisplayObject& item, platform::Point offset, platform::Point pt) = 0;
  // The finger let go (or the game left the stage): the drag is already over.
  virtual void dragReleased(platform::DisplayObject& item) = 0;

 private:
  void onPress(platform::Event& e);
  void onStageMove(platform::Event& e);
  void onStageUp(platform::Event& e);
  void onRemovedFromStage(platform::Event& e);
  void hookStage();
  void unhookStage();
  platform::Point fingerIn(const platform::Event& e) const;
  const Drag* dragOf(int touchId) const;

  std::vector<Drag> dragList;
  platform::Stage* hooked_ = nullptr;
};

}  // namespace world::kejiguan
