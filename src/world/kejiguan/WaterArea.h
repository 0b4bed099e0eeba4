#pragma once
// The science hall's water with its bank. Swimming characters go into a sprite below the art
// (the water in front hides what is under its surface) and bob; characters on the bank and
// every object go into a sprite above the art. Objects on the left sink onto the slope of the
// bed; on the right they lie between the bed's back and front edges, in the water left of the
// shore line and dry right of it.
#include <memory>
#include <optional>

#include "engine/base/DropContainer.h"
#include "engine/vo/LineVo.h"

namespace engine::base {
class InteractiveObj;
}

namespace world::kejiguan {

class WaterArea : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::WaterArea";
  static constexpr double PERSON_MAX_X = 540;
  static constexpr double ITEM_MAX_RIGHT = 530;
  static constexpr double LEFT_MOST = -400;   // a character's origin, at once
  static constexpr double SPLIT_X = -22;      // left and right parts
  static constexpr double PERSON_MAX_Y = 514;
  static constexpr double RIGHT_SWIM_Y = 135;
  static constexpr double SWIM_RIGHT = 558;
  static constexpr double SWIM_TOP = -560;
  static constexpr double ITEM_MAX_BOTTOM = 508;
  static constexpr double ITEM_MIN_BOTTOM = 200;  // right part
  static constexpr double SHORE_MAX_X = 377;
  static constexpr double ITEM_MIN_LEFT = -510;   // left part

  WaterArea();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Always behind what stands in the hall: keyed by its top edge.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

  platform::Sprite& waterSprite() { return *water_; }
  platform::Sprite& topSprite() { return *top_; }
  const engine::vo::LineVo swimLine{{-520, 545}, {-22, 115}};
  const engine::vo::LineVo shoreLine{{111, 508}, {377, 147}};
  const engine::vo::LineVo slopeLine{{-516, 637}, {-22, 190}};

 private:
  void dropPerson(engine::base::InteractiveObj& person, platform::DisplayObject& view);
  void dropItem(platform::DisplayObject& view);
  void standOnBank(platform::DisplayObject& view);
  std::shared_ptr<platform::Sprite> water_, top_;
};

}  // namespace world::kejiguan
