#pragma once
// A wide background picture pair (day and night) cut into bitmap strips about 1.2 screens
// wide, overlapping by 20 units so no seam shows; only the strips that overlap the visible band
// stay attached while the floor pans. A strip's pixels are made when it first comes near the
// screen and dropped when it is far, those of the side shown (day or night) first and the other
// side's only once it is asked for, so the whole picture is never held at once. Also the placement of the sun-and-moon switcher that
// drifts across the screen as the scene scrolls.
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
  // Strips within this many visible widths of the band are made ahead (one a cull), and those
  // beyond FAR_SCREENS are dropped; the gap keeps a strip from being made and dropped in turn.
  static constexpr double NEAR_SCREENS = 1;
  static constexpr double FAR_SCREENS = 2;

  struct Span {
    double x = 0;        // left edge in floor units
    double covered = 0;  // units of the floor this strip stands for (its bitmaps are 20 wider)
  };
  struct Strip {
    std::shared_ptr<engine::ui::DayNight> view;  // always there; its bitmaps' pixels come and go
    double x = 0;
    double width = 0;
    bool made() const;
  };

  // The strips that cover `coveredWidth` units with a step of visibleWidth x 1.2.
  static std::vector<Span> plan(double coveredWidth, double visibleWidth);
  // Whether a strip stays attached for a visible band from `left` to `right`.
  static bool shows(double stripX, double stripWidth, double left, double right);
  // The switcher's x in floor units for a visible band of width w ending at `right`, with
  // the floor at `floorX`.
  static double switcherX(double right, double w, double floorX, double coveredWidth, double margin);

  // Plans the strips of the pictures (children of the floor, copied at their position in it),
  // keeping the pictures to make strips from later, and makes the first strip.
  void cut(platform::DisplayObject* dayView, platform::DisplayObject* nightView, double coveredWidth,
           double visibleWidth);
  // Attaches the strips that overlap the band and detaches the others; makes the attached
  // ones and one near the band, and drops the far ones.
  void cull(platform::DisplayObjectContainer& layer, double left, double right);
  // Makes strip i's pixels now (those of the side asked for: day or night), or drops them.
  void make(size_t i);
  void drop(size_t i);

  std::vector<Strip> strips;

  // The two pictures the strips are made from, shared with the strips' night callbacks.
  struct Pictures {
    std::shared_ptr<platform::DisplayObject> day, night;
  };

 private:
  std::shared_ptr<Pictures> pictures_;
};

}  // namespace world::common
