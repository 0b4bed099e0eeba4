#pragma once
// A coconut fallen from a palm: closed on frame 1, opened on frame 2. A quick tap opens it
// (with the unwrap overlay); only an opened one can be eaten; eaten or thrown away, it is gone.
#include <cstdint>
#include <memory>

#include "engine/base/FoodItem.h"

namespace world::outdoor {

class YeZi : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YeZi";
  static constexpr double TAP_MS = 200;
  static constexpr double TAP_DISTANCE = 30;
  static constexpr const char* UNWRAP = "PACK_ANI";

  void constructed() override;
  void doAction(const platform::Value& action) override;
  bool canEat() override { return currentFrame() == 2; }
  void reborn() override;
  bool isOpen() const { return currentFrame() == 2; }

 private:
  void open();
  platform::Point originOnStage() const;
  int64_t pressTime_ = 0;
  platform::Point pressPt_;
  std::shared_ptr<platform::MovieClip> unwrap_;
};

}  // namespace world::outdoor
