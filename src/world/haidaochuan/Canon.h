#pragma once
// The ship's cannon: fruit dropped into its mouth is queued and fired; one loading serves a
// whole series of shots. The fifth shot calls up the ghost captain. Each fired fruit comes
// back to where it was picked up.
#include <deque>
#include <memory>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveObj.h"
#include "world/common/SteppedAni.h"

namespace world::haidaochuan {

class Canon : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::Canon";
  static constexpr int IDLE = 1, LOADING = 2, FIRING = 3, COOLING = 4;
  static constexpr int GHOST_SHOT = 5;

  Canon();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

  // The fruit in flight (the shot picture takes it on its first frame).
  std::shared_ptr<engine::base::InteractiveObj> currentFruit;
  std::deque<std::shared_ptr<engine::base::InteractiveObj>> queue;
  int count = 0;

 private:
  void onTick(app::Payload& tick);
  void fire();
  common::SteppedAni ani_;
};

// The shot inside the firing animation: on its frame 1 it takes the cannon's current fruit.
class CanonShot : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::CanonShot";
  void constructed() override;
};

// The ghost captain: hidden until the fifth shot, then there for the run.
class GhostCaptain : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::GhostCaptain";
  void constructed() override;
  void show();
};

}  // namespace world::haidaochuan
