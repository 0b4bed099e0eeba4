#pragma once
// A stage point that presses the object itself (the one nearest its centre): a bone or a piece
// may be covered in part by its neighbours or have holes in its drawing.
#include <cmath>
#include <optional>

#include "platform/core/Stage.h"

inline std::optional<platform::Point> pressablePoint(platform::Stage& stage, const platform::DisplayObject& o) {
  auto b = o.getBounds(nullptr);
  std::optional<platform::Point> best;
  double bestD = 1e18;
  const auto* box = dynamic_cast<const platform::DisplayObjectContainer*>(&o);
  for (double y = b.y + 2; y < b.y + b.height; y += 4)
    for (double x = b.x + 2; x < b.x + b.width; x += 4) {
      auto* hit = stage.hitTarget(x, y);
      if (hit != &o && !(box && box->contains(hit))) continue;
      double d = std::hypot(x - (b.x + b.width / 2), y - (b.y + b.height / 2));
      if (d < bestD) bestD = d, best = platform::Point{x, y};
    }
  return best;
}
