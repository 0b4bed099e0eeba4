#pragma once
// A walkable scene. Its fixtures stand in "containerView"; its no-go areas and lines are read
// once from the markers of "areaViews". A drop is offered to the fixtures from the front to the
// back; when none takes it the object is laid down inside the limits, pushed out of the areas
// and lines, sent gliding and falling there, and sorted into depth.
#include <memory>
#include <optional>
#include <vector>

#include "engine/IDropHandler.h"
#include "engine/vo/DisableArea.h"
#include "engine/vo/DisableTrapezoid.h"
#include "platform/timeline/MovieClip.h"

namespace engine::disableShapes {
class DisableShape;
}

namespace engine::base {

class InteractiveObj;

class BaseFloor : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::BaseFloor";
  static constexpr double FLOOR_BOTTOM = 1080;
  static constexpr double BUBBLE_TOP = 10;
  static constexpr const char* SAIL_BOARD_CLASS = "ui.shiwai::FanChuanBan";

  BaseFloor();
  void constructed() override;

  std::shared_ptr<platform::DisplayObjectContainer> container;
  std::shared_ptr<platform::DisplayObjectContainer> childContainer;
  double minX = 0;
  double maxX = 0;
  bool canSort = true;
  std::vector<vo::DisableArea> disableAreas;
  std::vector<vo::DisableTrapezoid> disableTrapezoids;

  virtual void onStart() {}
  virtual void onAdded(platform::Event& e);
  virtual void initUI();
  virtual void addLinesFromView(disableShapes::DisableShape& marker);
  virtual void initData();
  virtual bool canHandleDrop(vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
  virtual void handleDrop(vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);
  virtual void handleEnter(vo::TouchedPointItem& item);
  virtual void handleEscalator(InteractiveObj& person, int direction);
  virtual void handlePacker(const platform::Point& stagePoint, int design);
  virtual bool findInMc(platform::DisplayObjectContainer& mc, const platform::Point& stagePoint, int design);
  virtual void update() {}

  // The push of the limits, areas and lines for a rectangle in childContainer (steps that do
  // not move anything; a balloon instead rises until its top is at y 10).
  platform::Point settleOffset(const platform::Rectangle& r, int kind) const;
  bool isSetUp() const { return setUp_; }

 protected:
  // After the subclass's initData (a place sets its scroll window here).
  virtual void onDataReady() {}

 private:
  bool setUp_ = false;
};

}  // namespace engine::base
