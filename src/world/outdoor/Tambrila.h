#pragma once
// The outdoor scene: one floor 19500 units wide that the world view pans. Its day and night
// background is cut once into bitmap strips that are culled while panning; the sun-and-moon
// switcher drifts across the screen as it scrolls; every third coconut that falls from a palm
// brings a prize.
#include <memory>

#include "engine/base/BaseFloor.h"
#include "world/common/StripBackground.h"

namespace world::outdoor {

class Tambrila : public engine::base::BaseFloor {
 public:
  static constexpr const char* CLASS_NAME = "ui::Tambrila";
  static constexpr const char* CHILD_CONTAINER = "WaiJingContainer";
  static constexpr const char* COCONUT = "ui.shiwai::YeZi";
  static constexpr const char* PRIZE = "ui.caidan::MagicBaoBing";
  static constexpr double WIDTH = 19500;
  static constexpr double HEIGHT = 1200;
  static constexpr double DROP_MAX_X = 14870;
  static constexpr double SWITCHER_MARGIN = 2500;
  static constexpr double PRIZE_OFFSET = 100;
  static constexpr int PRIZE_EVERY = 3;

  void initData() override;
  void initUI() override;
  void update() override;

  int yeziCount = 0;
  std::shared_ptr<platform::Sprite> bgLayer;
  world::common::StripBackground bgs;
  platform::DisplayObject* switcher() const { return getChildByName("dayNightSwitcher"); }

 private:
  void onYeZiDrop(platform::Event& e);
  void placeSwitcher();
  std::shared_ptr<engine::base::InteractiveObj> dropNew(const char* cls, const platform::Point& at);
};

}  // namespace world::outdoor
