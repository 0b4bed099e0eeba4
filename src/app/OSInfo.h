#pragma once
// Platform tests on the system facts' manufacturer and operating-system texts.
#include <string>

namespace app {

class OSInfo {
 public:
  // iOS, but not a simulator (an x86_64 or i386 system).
  static bool isIOS();
  static bool isAndroid();
  // The same tests on given texts.
  static bool isIOS(const std::string& manufacturer, const std::string& os);
  static bool isAndroid(const std::string& manufacturer);
};

}  // namespace app
