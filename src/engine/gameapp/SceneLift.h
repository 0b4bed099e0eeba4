#pragma once
// The scene's lift while the tray is open: up to -113 when it opens, back to 0 when it
// closes, at 1.32 units per ms, ending exactly on the target.

namespace engine::gameapp {

class SceneLift {
 public:
  static constexpr double SPEED = 1.32;
  static constexpr double OPEN_Y = -113;
  static constexpr double CLOSED_Y = 0;
  // Above this the tray counts as open and the idle check runs.
  static constexpr double LIFTED_Y = -50;

  // "PersonPanelMove" with v: 1 lowers the scene, anything else lifts it.
  void start(double v, double currentY);
  // One tick; returns the new y. `ended` becomes true on the tick that reaches the target.
  double step(double dt, double currentY, bool& ended);
  bool running() const { return running_; }
  void stop() { running_ = false; }

  double remaining = 0;
  double direction = 0;

 private:
  bool running_ = false;
};

}  // namespace engine::gameapp
