#include "platform/core/Settings.h"

namespace platform {

// Every setting the program knows, with its compiled-in default. Endpoints stay empty:
// an empty endpoint behaves as an unreachable network.
Value settingsDefaults() {
  return Value{
      // Stage and frame loop.
      {"frameRate", 24},
      {"stageWidth", 1920},
      {"stageHeight", 1080},
  };
}

}  // namespace platform
