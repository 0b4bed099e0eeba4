#pragma once
// What the game may ask about the machine: manufacturer and OS texts, language, screen dpi,
// touch support, and the application's id, version and aspect ratio. Each fact comes from
// a setting when one is given, else from the "device" pose, else from the machine.
#include <string>
#include <string_view>

namespace platform {

class SystemFacts {
 public:
  static std::string manufacturer();
  static std::string os();
  // "zh-CN" form: language lower case, region upper case.
  static std::string language();
  static double dpi();
  static bool touchSupported();
  static std::string appId();
  static std::string appVersion();
  static std::string aspectRatio();

  // The desktop backend reports what SDL finds; without it the facts are those of a
  // headless run (72 dpi, touch supported).
  static void setMachineDpi(double dpi);
  static void setMachineTouch(bool touch);
  static void clearMachine();

  // "zh_CN.UTF-8" -> "zh-CN", "en_US" -> "en-US"; "C", "POSIX", empty or garbage -> "en-US".
  static std::string normaliseLanguage(std::string_view locale);
  // The message locale as POSIX picks it: LC_ALL, then LC_MESSAGES, then LANG.
  static std::string localeFromEnvironment();
};

}  // namespace platform
