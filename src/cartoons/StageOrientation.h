#pragma once
// The stage's orientation, which the platform layer does not model: a desktop window is already
// landscape, so it starts "rotatedRight" unless the descriptor's aspect ratio is "portrait".
// Setting it is logged ("orientation") so runs show what the feature asked of the device.
#include <string>

namespace cartoons {

class StageOrientation {
 public:
  static constexpr const char* DEFAULT = "default";
  static constexpr const char* UPSIDE_DOWN = "upsideDown";
  static constexpr const char* ROTATED_LEFT = "rotatedLeft";
  static constexpr const char* ROTATED_RIGHT = "rotatedRight";
  static const std::string& get();
  static void set(const std::string& orientation);
  static void reset();
};

}  // namespace cartoons
