/*
 * Derives scale, top offset and visible width from the stage size, with fallbacks for unusable
 * numbers.
 */
#include "engine/gameapp/WorldUnits.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine::gameapp {

WorldUnits WorldUnits::forStage(double stageWidth, double stageHeight, double band) {
  WorldUnits u;
  if (!std::isfinite(band) || band < 0) band = 0;
  double room = stageHeight - band;
  if (!std::isfinite(room) || room <= 0) {
    platform::trace("[GameApp] no room below the banner band (" + std::to_string(stageHeight) + " - " +
                    std::to_string(band) + "); the band is ignored");
    band = 0;
    room = stageHeight;
  }
  u.scale = std::isfinite(room) && room > 0 ? room / DESIGN_HEIGHT : 1;
  u.y = band;
  // A 1280 x 720 stage with a band of 60 has scale 660 / 1080, so about 2094.5 units are visible.
  u.screenWidth = std::isfinite(stageWidth) && stageWidth > 0 ? stageWidth / u.scale : 1920;
  return u;
}

}  // namespace engine::gameapp
