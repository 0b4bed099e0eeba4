#pragma once
// Marker clips of floor art, read once by the floor and then removed. A line marker
// (DisableShape and its kin) gives one no-go line per pair of consecutive point children
// "p1", "p2", ...; an area marker gives one no-go area with its push-out rules.
#include "engine/vo/DisableArea.h"
#include "platform/timeline/MovieClip.h"

namespace engine::disableShapes {

class DisableShape : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::DisableShape";
  // Which side of the lines objects keep to: 1 on or below, -1 on or above.
  int dir = 1;
};

class DisableLine : public DisableShape {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::DisableLine";
};

// Ground edge with points p1..p7 (its t1..t4 children are not read).
class DisableLineBottom : public DisableLine {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::DisableLineBottom";
};

// Upper edge with points p1..p16: objects keep on or above it.
class DisableLineTop : public DisableLine {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::DisableLineTop";
  DisableLineTop() { dir = -1; }
};

// Base of the area markers: the rules that the marker's area pushes by.
class DisableAreaMarker : public platform::MovieClip {
 public:
  virtual void addRules(vo::DisableArea& area) const = 0;
};

}  // namespace engine::disableShapes
