/*
 * Maps a pointer's x to a scroll speed: on a screen 1000 wide, 100 gives 1 and 900 gives -1.
 */
#include "engine/gameapp/DragAutoScroll.h"

namespace engine::gameapp {

double DragAutoScroll::speedFor(double px, double screenWidth) {
  double w = 0.2 * screenWidth;
  // The negated test also turns away a NaN width.
  if (!(w > 0)) return 0;
  if (px < w) return (1 - px / w) * MAX_SPEED;
  if (px > 0.8 * screenWidth) return (1 + (px - screenWidth) / w) * -MAX_SPEED;
  return 0;
}

}  // namespace engine::gameapp
