#pragma once
// The pan of the scene under one finger and the fling after it: the finger's horizontal steps
// scroll the scene; while it is held, the last step fades by 0.95 a tick and gives the speed
// (at most 8 units per ms either way); after the release every tick scrolls by speed x dt and
// slows the speed by 0.8 until it drops under 0.1.
#include <optional>

namespace engine::gameapp {

class PanFling {
 public:
  static constexpr double MAX_SPEED = 8;
  static constexpr double HOLD_DECAY = 0.95;
  static constexpr double FLING_DECAY = 0.8;
  static constexpr double REST_SPEED = 0.1;

  // A finger starts panning at x: any fling stops.
  void press(int touchId, double x);
  // The step the scene scrolls by when the panning finger moves to x; none for other fingers.
  std::optional<double> move(int touchId, double x);
  // Ends the pan when it is the panning finger; returns whether it was.
  bool release(int touchId);
  // One tick of the frame clock: the distance to scroll now (0 while the finger is down).
  double tick(double dt);
  // Stops the fling at once.
  void stop() { speed = 0; }

  bool isSliding() const { return sliding; }
  // Whether ticks still matter: a finger is down or the fling has not come to rest.
  bool running() const { return sliding || speed != 0; }
  int touchedId() const { return touched; }

  bool sliding = false;
  int touched = 0;
  double lastPt = 0;
  double curVal = 0;
  double speed = 0;
};

}  // namespace engine::gameapp
