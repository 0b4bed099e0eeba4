/*
 * Recognises the platform by case-sensitive searches in the system texts.
 */
#include "app/OSInfo.h"

#include "platform/services/SystemFacts.h"

namespace app {

static bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool OSInfo::isIOS(const std::string& manufacturer, const std::string& os) {
  // An "iOS" manufacturer with "x86_64" anywhere in the system text gives false; with neither
  // processor name there, it gives true.
  return has(manufacturer, "iOS") && !has(os, "x86_64") && !has(os, "i386");
}

bool OSInfo::isAndroid(const std::string& manufacturer) { return has(manufacturer, "Android"); }

bool OSInfo::isIOS() { return isIOS(platform::SystemFacts::manufacturer(), platform::SystemFacts::os()); }

bool OSInfo::isAndroid() { return isAndroid(platform::SystemFacts::manufacturer()); }

}  // namespace app
