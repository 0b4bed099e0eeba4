#pragma once
// The dolphin: eats fish, juggles a ball, spins a hoop (with a looping sound that is heard only
// while the dolphin is in view), gives the toy back, and jumps through the hoop stand's hoop.
#include "world/biaoyanguan/ShowAnimal.h"

namespace world::biaoyanguan {

class HaiTun : public ShowAnimal {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HaiTun";
  static constexpr const char* FX_HU_LA_QUAN = "FX_HU_LA_QUAN";
  static constexpr const char* FX_HIT_BALL = "FX_HIT_BALL";
  static constexpr const char* FX_RU_SHUI = "FX_HAI_TUN_RU_SHUI";
  static constexpr int HOOP = 2, JUGGLE = 3, JUMP = 4;

  HaiTun();
  ~HaiTun() override;
  // The kind of the hoop being spun, read by the hoop picture inside the trick.
  int huLaQuanType = 1;
  bool getNumber(std::string_view key, double& out) const override;

  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  void doAction(const platform::Value& action) override;

 protected:
  void soundsAt(int frame, int inner) override;
  void trickEnded(int frame) override;
};

}  // namespace world::biaoyanguan
