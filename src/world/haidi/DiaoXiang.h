#pragma once
// The sunken statue: struck with the hammer it plays its strike, and each of the first four
// strikes throws out one treasure (numbers 4, 3, 2, 1) that flies in an arc and falls to rest.
// The first strike earns an egg; the hammer is let go again where it is.
#include <memory>
#include <vector>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveObj.h"

namespace world::haidi {

class Hammer : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::Hammer";
  Hammer();
};

class DiaoXiang : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::DiaoXiang";
  static constexpr const char* TREASURE_PREFIX = "ui.haidi::BaoZangItem";
  static constexpr int HIT_FRAME = 16;
  static constexpr double ANI_DX = -33, ANI_DY = 130;
  static constexpr double OUT_DX = -20, OUT_DY = -110;
  static constexpr double REST_Y = 300;

  struct Flight {
    std::shared_ptr<engine::base::InteractiveObj> item;
    double xspeed, yspeed;
  };

  DiaoXiang();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

  platform::MovieClip* ani() const { return child<platform::MovieClip>("ani"); }
  std::vector<int> treasures{1, 2, 3, 4};
  std::vector<Flight> flights;
  bool striking() const { return striking_; }

 private:
  void onHit();
  void onStrikeEnd();
  void onTick(app::Payload& tick);
  std::weak_ptr<engine::base::InteractiveObj> hammer_;
  bool striking_ = false;
  bool ticking_ = false;
};

}  // namespace world::haidi
