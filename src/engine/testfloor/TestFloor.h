#pragma once
// A floor to try the engine on, with a small drag road of its own (the world view's belongs
// elsewhere): it follows each drag by its touch id, sends the action words, lets food be
// eaten on the way, and resolves drops, both of fingers and of code. Started as the root of a
// headless run ("start engine.test::TestFloor") it also sets up the frame clock, the screen
// fit and the pointer adapter. A button toggles day and night.
#include <map>
#include <memory>

#include "app/Payload.h"
#include "engine/base/BaseFloor.h"
#include "engine/events/DragEvent.h"
#include "engine/ui/DayNight.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine::testfloor {

class TestFloor : public base::BaseFloor {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::TestFloor";
  static constexpr double WIDTH = 1920;
  static constexpr double HEIGHT = 1080;

  TestFloor();
  void constructed() override;
  void initData() override;
  void initUI() override;

  platform::Sprite& dragLayer() { return *dragLayer_; }
  // Drags in progress, by touch id.
  size_t dragCount() const { return drags_.size(); }
  // Drops a view that code has placed (as a "drag_drop" would).
  void drop(vo::TouchedPointItem& item, IDropHandler* lastHandler = nullptr);

 private:
  struct Drag {
    vo::TouchedPointItemPtr item;
  };
  void onAddedRoot(platform::Event& e);
  void onDragStart(platform::Event& e);
  void onDragDrop(platform::Event& e);
  void onMove(platform::Event& e);
  void onUp(platform::Event& e);
  void onDayNightClick(platform::Event& e);
  void drawZones();
  platform::Point fingerIn(const platform::Event& e, const platform::DisplayObject& space) const;

  std::shared_ptr<platform::Sprite> dragLayer_;
  std::shared_ptr<platform::Sprite> zones_;
  std::shared_ptr<ui::DayNight> backdrop_;
  std::map<int, Drag> drags_;
  bool stageHooked_ = false;
};

void registerTestFloorClasses(platform::ClassRegistry& registry);

}  // namespace engine::testfloor
