#pragma once
// The frog: the first time it lands in the water it performs its show (frame 3, stepped one
// frame per tick wherever the hall is), then holds up a golden ball (frame 4) that a press on
// the ball takes into the finger, once per run. Pressed anywhere else, it is a toy like any other.
#include "app/Payload.h"
#include "engine/base/InteractiveObj.h"
#include "world/common/SteppedAni.h"

namespace world::kejiguan {

class Frog : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::Frog";
  static constexpr int FRAME_IDLE = 1, FRAME_SHOW = 3, FRAME_BALL = 4;

  ~Frog() override;
  void constructed() override;
  void onDown(platform::Event& e) override;
  void doAction(const platform::Value& action) override;

  bool isFirstTime() const { return firstTime; }
  bool isShowing() const { return show_.running(); }

 private:
  void startShow();
  void onTick(app::Payload& tick);
  bool pressOnBall(const platform::Point& stagePt) const;
  void giveBall(platform::Event& e);

  bool firstTime = true;
  common::SteppedAni show_;
};

}  // namespace world::kejiguan
