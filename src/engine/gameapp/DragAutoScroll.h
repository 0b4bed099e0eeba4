#pragma once
// Edge scrolling while something is dragged: 0 at the inner border of each edge fifth of the
// screen, growing linearly to 2 units per ms at the edge; positive moves the scene right.

namespace engine::gameapp {

class DragAutoScroll {
 public:
  static constexpr double MAX_SPEED = 2;
  static double speedFor(double px, double screenWidth);
};

}  // namespace engine::gameapp
