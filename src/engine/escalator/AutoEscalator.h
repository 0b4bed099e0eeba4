#pragma once
// A moving stair: characters handed to it ride along a path of straight segments at the
// escalator speed, one frame-clock tick at a time. A ride from handle goes to the next floor
// and is announced on the escalator channel of GameData; a ride from antiHandle runs the path
// back and steps the character off onto the floor.
#include <memory>
#include <vector>

#include "app/Payload.h"
#include "engine/escalator/EscalatorRider.h"
#include "engine/vo/LineVo.h"
#include "platform/timeline/MovieClip.h"

namespace engine::escalator {

class AutoEscalator : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.escalator::AutoEscalator";
  static constexpr const char* ESCALATOR = "Escalator";
  // Where a character lands when it steps off at the end of the path back.
  static constexpr double STEP_OFF_X = 200;
  static constexpr double STEP_OFF_Y = -100;

  AutoEscalator();
  void constructed() override;

  // Set by the subclass that places the stairs.
  std::vector<vo::LineVo> lines;
  std::vector<vo::LineVo> antiLines;
  int dir = 1;

  virtual void handle(base::InteractiveObj& person);
  virtual void antiHandle(base::InteractiveObj& person);

  platform::Sprite& holder() { return *container_; }
  const std::vector<std::shared_ptr<EscalatorRider>>& riders() const { return riders_; }
  bool isTicking() const { return ticking_; }

 private:
  void start(std::shared_ptr<EscalatorRider> rider);
  void onTick(app::Payload& tick);
  void finish(const std::shared_ptr<EscalatorRider>& rider);
  void forget(const base::InteractiveObj& person);
  static void aim(EscalatorRider& rider);

  std::shared_ptr<platform::Sprite> container_;
  std::vector<std::shared_ptr<EscalatorRider>> riders_;
  bool ticking_ = false;
};

}  // namespace engine::escalator
