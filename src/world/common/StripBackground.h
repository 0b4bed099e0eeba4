#pragma once
// A wide background picture pair (day and night) cut once into bitmap strips about 1.2
// screens wide, overlapping by 20 units so no seam shows; only the strips that overlap the
// visible band stay attached while the floor pans. Also the placement of the sun-and-moon
// switcher that drifts across the screen as the scene scrolls.
#include <memory>
#include <vector>

#include "engine/ui/DayNight.h"
#include "platform/core/DisplayObject.h"

namespace world::common {

class StripBackground {
 public:
  static constexpr double STEP_FACTOR = 1.2;
  static constexpr double OVERLAP = 20;
  static constexpr double TOP = -10;
  static constexpr double HEIGHT = 1100;
  static constexpr double SWITCHER_INSET = 160;
  // Used when the visible width is unusable (zero or not a number): the design width.
  static constexpr double FALLBACK_WIDTH = 1920;

  struct Span {
    double x = 0;        // left edge in floor units
    double covered = 0;  // units of the floor this strip stands for (its bitmaps are 20 wider)
  };
  struct Strip {
    std::shared_ptr<engine::ui::DayNight> view;
    double x = 0;
    double width = 0;
  };

  // The strips that cover `coveredWidth` units with a step of visibleWidth x 1.2.
  static std::vector<Span> plan(double coveredWidth, double visibleWidth);
  // Whether a strip stays attached for a visible band from `left` to `right`.
  static bool shows(double stripX, double stripWidth, double left, double right);
  // The switcher's x in floor units for a visible band of width w ending at `right`, with
  // the floor at `floorX`.
  static double switcherX(double right, double w, double floorX, double coveredWidth, double margin);

  // Cuts the pictures (children of the floor, copied at their position in it) into strips.
  void cut(const platform::DisplayObject* dayView, const platform::DisplayObject* nightView, double coveredWidth,
           double visibleWidth);
  // Attaches the strips that overlap the band and detaches the others.
  void cull(platform::DisplayObjectContainer& layer, double left, double right);

  std::vector<Strip> strips;
};

}  // namespace world::common
