#pragma once
// One queued motion of a draggable object: a glide along x or a fall (or rise) along y toward
// `value` in the parent's coordinates; `distance` is the planned height of a fall.
#include <string>

namespace engine::vo {

struct PropVo {
  PropVo(std::string n = "", double v = 0, double d = 0) : name(std::move(n)), value(v), distance(d) {}
  std::string name;
  double value;
  double distance;
};

}  // namespace engine::vo
