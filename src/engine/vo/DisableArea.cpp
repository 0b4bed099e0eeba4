/*
 * Adds up the pushes of all the area's rules into one move; a rule with offset 0 pushes nothing.
 */
#include "engine/vo/DisableArea.h"

namespace engine::vo {

std::optional<platform::Point> DisableArea::adjust(const platform::Rectangle& r) const {
  const platform::Rectangle& a = rect;
  double dx = 0, dy = 0;
  double cx = r.x + r.width / 2;
  bool bottomInBand = a.top() < r.bottom() && r.bottom() < a.bottom();
  for (const auto& m : adjustMethods) {
    if (m.direction == AdjustMethod::X) {
      if (m.offset > 0) {
        // Pushes right until the left edge stands the margin beyond the area: area 100 to 200,
        // left edge 180, offset 5 gives 25, so the edge lands on 205.
        if (bottomInBand && a.left() < r.left() && r.left() < a.right()) dx += m.offset + (a.right() - r.left());
      } else if (m.offset < 0) {
        // Pushes left in the same way: right edge 130, offset -5 gives -35, landing on 95.
        if (bottomInBand && r.right() > a.left() && r.left() < a.right()) dx += m.offset + (a.left() - r.right());
      }
    } else if (m.direction == AdjustMethod::Y) {
      // Across x the vertical rules test the object's centre, not its edges, so a slight overlap
      // at the side is no hit.
      bool hit = a.left() < cx && cx < a.right() && bottomInBand;
      if (hit && m.offset > 0) dy += m.offset + (a.bottom() - r.bottom());
      else if (hit && m.offset < 0) dy += m.offset + (a.top() - r.bottom());
    }
  }
  // Pushes that cancel out also count as none.
  if (dx == 0 && dy == 0) return std::nullopt;
  return platform::Point{dx, dy};
}

}  // namespace engine::vo
