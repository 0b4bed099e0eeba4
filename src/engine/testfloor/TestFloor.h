#pragma once
// A floor to try the engine on. It owns a drag road of its own, the same as the world view's,
// that drops every drag and every drop by code on this floor. Started as the root of a
// headless run ("start engine.test::TestFloor") it also sets up the frame clock, the screen
// fit and the pointer adapter. A button toggles day and night.
#include <memory>

#include "app/Payload.h"
#include "engine/base/BaseFloor.h"
#include "engine/dragroad/DragRoad.h"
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
  DragRoad& road() { return *road_; }

 private:
  void onAddedRoot(platform::Event& e);
  void onDayNightClick(platform::Event& e);

  std::shared_ptr<platform::Sprite> dragLayer_;
  std::shared_ptr<platform::Sprite> zones_;
  std::shared_ptr<ui::DayNight> backdrop_;
  std::unique_ptr<DragRoad> road_;
};

void registerTestFloorClasses(platform::ClassRegistry& registry);

}  // namespace engine::testfloor
