#pragma once
// The hologram projector: on (frame 1) a tap shows the next of its three animals; after the
// third, a tap switches it off (frame 2 animation, then off on frame 3) and the first switch-off
// earns the technology medal; a tap while off switches it on again (frame 4, then frame 1)
// with animal 1. The switching animations are stepped one frame per tick.
#include "app/Payload.h"
#include "engine/base/Click2Play.h"
#include "world/common/SteppedAni.h"
#include "world/common/TypeFrameClip.h"

namespace world::kejiguan {

class QuanXiTouYing : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::QuanXiTouYing";
  static constexpr int ANIMALS = 3;
  static constexpr int FRAME_ON = 1, FRAME_GOING_OFF = 2, FRAME_OFF = 3, FRAME_GOING_ON = 4;
  static constexpr const char* FX_OFF = "FX_TOUYING_OFF";
  static constexpr const char* FX_ON = "FX_TOUYING_ON";

  // The projected animal, 1 to 3 (4 while switched off); the animal clip reads it.
  int animalType = 1;

  ~QuanXiTouYing() override;
  void constructed() override;
  void handleClick() override;
  bool getNumber(std::string_view key, double& out) const override;

  bool isSwitching() const { return ani_.running(); }
  // The projected animal clip (view, view, view), when the projector shows one.
  platform::MovieClip* animalClip() const;

 private:
  void switchTo(int frame);
  void onTick(app::Payload& tick);
  common::SteppedAni ani_;
};

// The projected animal: a clip of one frame per animal that shows the projector's current
// animal (the projector is three levels up).
class TouYingAnimal : public common::TypeFrameClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::TouYingAnimal";
  TouYingAnimal() : TypeFrameClip("animalType", 3) {}
};

}  // namespace world::kejiguan
