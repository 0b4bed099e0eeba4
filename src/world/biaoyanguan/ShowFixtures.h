#pragma once
// The show's fixtures beside the pool: the hoop stand the dolphin jumps from, the fish bucket
// and the trainer's platform, where character 12 stands when the hall is first built.
#include <optional>

#include "engine/base/DropContainer.h"

namespace world::biaoyanguan {

class PoolContainer;

class ZuanQuan : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::ZuanQuan";
  // The dolphin is taken near the foot of the stand.
  static constexpr double DROP_X = -93, DROP_Y = 223, DROP_REACH = 150;
  // The depth key, whatever the art covers.
  static constexpr double KEY_X = -133, KEY_Y = -259, KEY_W = 272, KEY_H = 600;

  ZuanQuan();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

 private:
  PoolContainer* pool() const;
};

class FishTong : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::FishTong";
  static constexpr double MOUTH_LEFT = -65, MOUTH_TOP = -36, MOUTH_RIGHT = 52, MOUTH_BOTTOM = 36;
  // The fish stay between these in `container`.
  static constexpr double LEFT = 17, RIGHT = 136, BOTTOM = 246;

  FishTong();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

 private:
  platform::DisplayObjectContainer* box() const;
};

class FuTai : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::FuTai";
  static constexpr int TRAINER = 12;
  static constexpr double TRAINER_X = -45, TRAINER_Y = 99;

  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
};

}  // namespace world::biaoyanguan
