#pragma once
// The second ad network's account settings: its app id and the splash, rewarded-video and
// full-screen video slots.
#include <string>

namespace ads {

class CSJConfigData {
 public:
  static std::string APP_ID();
  static std::string SPLASH_ID();
  static std::string VIDEO_ID();
  static std::string FULLSCREEN_ID();
};

}  // namespace ads
