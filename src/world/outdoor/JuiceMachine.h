#pragma once
// The juicer on the stand: takes one fruit at a time (sending the fruit home at once), runs for
// 2500 ms of frame-clock time with its sound and the fruit's juice colour showing, then has
// the stand make a bottle of that juice.
#include "app/Payload.h"
#include "engine/base/DropContainer.h"

namespace world::outdoor {

class JuiceMachine : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::JuiceMachine";
  static constexpr const char* SOUND = "FX_MAKE_JUICE";
  static constexpr double RUN_MS = 2500;
  // The mouth, in the juicer's coordinates.
  static constexpr double HIT_X = -104, HIT_Y = -162, HIT_W = 167, HIT_H = 220;

  JuiceMachine();
  ~JuiceMachine() override;
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

  bool isRunning = false;
  double times = 0;
  // Read by the running art to show the juice's colour.
  int fruitType = 4;

 private:
  void onTick(app::Payload& tick);
  void finish();
};

}  // namespace world::outdoor
