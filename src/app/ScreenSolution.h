#pragma once
// Fits the 1920 x 1080 design space to the stage: one fit scale, centring offsets below a top
// band kept for a banner, per-axis factors, a tablet test, the visible screen's corners in any
// container's space, and a "RESIZE" broadcast.
#include <memory>

#include "app/Listener.h"
#include "platform/core/DisplayObject.h"

namespace app {

class ScreenSolution {
 public:
  static constexpr const char* RESIZE = "RESIZE";
  static std::shared_ptr<ScreenSolution> getInstance();

  // Design size; also clears the banner band and the drag lift.
  void init(double designW, double designH);
  // Refits to a stage of w by h pixels and broadcasts "RESIZE".
  void update(double w, double h);
  // A banner of native size w by h shows at the top (ignored unless both are finite and above 0).
  void onBannerReceived(double w, double h);
  void onBannerRemoved();

  void addListener(const ListenerCallback& cb) { listener_.addListener(RESIZE, cb); }
  template <class T, class P>
  void addListener(void (T::*fn)(P), T* thisObj) { listener_.addListener(RESIZE, fn, thisObj); }
  void removeListener(const ListenerCallback& cb) { listener_.removeListener(RESIZE, cb); }
  template <class T, class P>
  void removeListener(void (T::*fn)(P), T* thisObj) { listener_.removeListener(RESIZE, fn, thisObj); }

  // Stage points (0, band), (stage width, band), (stage width, stage height) in c's space.
  platform::Point getTopLeft(const platform::DisplayObject& c) const;
  platform::Point getTopRight(const platform::DisplayObject& c) const;
  platform::Point getBottomRight(const platform::DisplayObject& c) const;
  // The visible screen below the band, in c's space.
  platform::Rectangle getViewport(const platform::DisplayObject& c) const;

  // Fits a screen or panel to the design box: scale and centring offsets.
  void fit(platform::DisplayObject& view) const;
  // How many design units lie between two stage points (the same on every screen; a fit
  // scale not above 0 counts as 1). Taps measure their slip with it.
  double designDistance(const platform::Point& a, const platform::Point& b) const;

  double sw = 1920, sh = 1080;
  double curW = 1920, curH = 1080;
  double scale = 1;
  double xOffset = 0, yOffset = 0;
  double scaleX = 1, scaleY = 1;
  double maxScale = 1, minScale = 1;
  bool isPad = false;
  double yPlaceHolder = 0;
  double dragOffsetY = 0;

 private:
  Listener listener_;
};

}  // namespace app
