#pragma once
// One push-out rule of a no-go area: along x or y, with a margin whose sign gives the side.
#include <string>

namespace engine::vo {

struct AdjustMethod {
  static constexpr const char* X = "x";
  static constexpr const char* Y = "y";

  AdjustMethod(std::string dir = Y, double off = 0) : direction(std::move(dir)), offset(off) {}
  std::string direction;
  double offset;
};

}  // namespace engine::vo
