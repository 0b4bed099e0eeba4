/*
 * Computes how the design area fits the stage and shares the result with the layouts. init comes
 * first, then update on each stage size; banner changes rerun update with the last size, so RESIZE
 * listeners hear of those too.
 */
#include "app/ScreenSolution.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/services/SystemFacts.h"

namespace app {

std::shared_ptr<ScreenSolution> ScreenSolution::getInstance() {
  return platform::Single<ScreenSolution>::get();
}

void ScreenSolution::init(double designW, double designH) {
  // update divides by these, so neither may be zero.
  sw = designW;
  sh = designH;
  dragOffsetY = 0;
  yPlaceHolder = 0;
}

void ScreenSolution::update(double w, double h) {
  curW = w;
  curH = h;
  // The smaller ratio keeps the whole design visible: 2160 x 1080 gives scale 1 and, for a 1920
  // wide design, an xOffset of 120.
  scale = std::min(w / 1920, h / 1080);
  xOffset = (w - sw * scale) / 2;
  yOffset = yPlaceHolder + (h - yPlaceHolder - sh * scale) / 2;
  scaleX = w / sw;
  scaleY = h / sh;
  maxScale = std::max(scaleX, scaleY);
  minScale = std::min(scaleX, scaleY);
  // 1024 x 768 gives 0.75 and counts as a pad; 1920 x 1080 gives 0.5625 and does not.
  isPad = h / w > 0.7;
  listener_.broadcast(RESIZE);
  // Set after the broadcast: RESIZE callbacks still see the previous lift.
  dragOffsetY = -std::max(platform::SystemFacts::dpi() / 72 - 1, 0.0) * 30;
}

void ScreenSolution::onBannerReceived(double w, double h) {
  // A broken banner report would otherwise put NaN or infinity into every layout.
  if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) {
    platform::trace("[ScreenSolution] banner size ignored: " + std::to_string(w) + " x " + std::to_string(h));
    return;
  }
  // The banner is taken as stretched to the full stage width: 320 x 50 on a 1920 wide stage
  // reserves 300.
  yPlaceHolder = curW / w * h;
  update(curW, curH);
}

void ScreenSolution::onBannerRemoved() {
  yPlaceHolder = 0;
  update(curW, curH);
}

platform::Point ScreenSolution::getTopLeft(const platform::DisplayObject& c) const {
  // The usable area begins below the banner, so the top corners lie at yPlaceHolder, not at 0.
  return c.globalToLocal({0, yPlaceHolder});
}

platform::Point ScreenSolution::getTopRight(const platform::DisplayObject& c) const {
  return c.globalToLocal({curW, yPlaceHolder});
}

platform::Point ScreenSolution::getBottomRight(const platform::DisplayObject& c) const {
  return c.globalToLocal({curW, curH});
}

platform::Rectangle ScreenSolution::getViewport(const platform::DisplayObject& c) const {
  auto tl = getTopLeft(c);
  auto br = getBottomRight(c);
  // Measured in the clip's own units: at scale 0.5 a 1920 wide stage is 3840 wide.
  return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

void ScreenSolution::fit(platform::DisplayObject& view) const {
  // Position and scale are set relative to the parent, so the parent has to share the stage's
  // coordinates.
  view.setScale(scale);
  view.setX(xOffset);
  view.setY(yOffset);
}

double ScreenSolution::designDistance(const platform::Point& a, const platform::Point& b) const {
  // At scale 0.5, 100 stage units are 200 design units. A scale of zero counts as 1 to avoid
  // dividing by it.
  return platform::Point::distance(a, b) / (scale > 0 ? scale : 1);
}

}  // namespace app
