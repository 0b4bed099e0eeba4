#pragma once
// Depth order: of two children, the one whose bottom edge lies lower in the container is drawn
// in front. Each child is measured by its depth rectangle (the valid rectangle of a draggable
// object, a fixture's own report) or else its drawn bounds.
#include <optional>

#include "platform/core/DisplayObject.h"

namespace engine::vo {

class SortChildren {
 public:
  // Sorts c's children by key; the new child n (a child of c) is keyed by where it will land,
  // its bottom moved by `offset`. Keys that are not numbers sort as the lowest key. A container
  // holding only n is left alone. With n null every child is sorted as it stands.
  static void sort(platform::DisplayObjectContainer& c, platform::DisplayObject* n,
                   std::optional<platform::Point> offset = std::nullopt);
  // The bottom edge that sorting measures for a child of c.
  static double key(const platform::DisplayObjectContainer& c, const platform::DisplayObject& child);
};

}  // namespace engine::vo
