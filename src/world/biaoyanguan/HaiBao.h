#pragma once
// The seal: eats fish, juggles a ball dropped on its nose and gives it back, and on a quick tap
// claps or slaps the water (its own two tricks, which earn nothing).
#include <cstdint>
#include <optional>

#include "world/biaoyanguan/ShowAnimal.h"

namespace world::biaoyanguan {

class HaiBao : public ShowAnimal {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HaiBao";
  static constexpr const char* FX_PAI_DI = "FX_HAI_BAO_PAI_DI";
  static constexpr const char* FX_PAI_SHOU = "FX_HAI_BAO_PAI_SHOU";
  static constexpr const char* FX_HIT_BALL = "FX_HIT_BALL";
  static constexpr int SOLO_ONE = 2, JUGGLE = 3, SOLO_TWO = 4;
  static constexpr double TAP_MS = 200, TAP_DISTANCE = 100;
  static constexpr double VALID_CUT = 70;
  // Where the juggled ball comes down, from where it was handed over.
  static constexpr double BALL_BACK_X = 50, BALL_BACK_Y = -200;

  HaiBao();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  void doAction(const platform::Value& action) override;
  platform::Rectangle getValidRect(const platform::DisplayObject* space) const override;

 protected:
  void soundsAt(int frame, int inner) override;
  void trickEnded(int frame) override;

 private:
  struct Press {
    int64_t time;
    platform::Point stagePt;
  };
  std::optional<Press> press_;
};

}  // namespace world::biaoyanguan
