#pragma once
// The extension wrapper classes that this build carries, looked up by qualified name. The ad
// controller takes a missing class to mean that there are no ads; tests take one away to
// show that.
#include <string>

namespace ads::anes {

class AneClasses {
 public:
  static bool has(const std::string& qualifiedName);
  // Tests: pretend a class is missing (false) or back (true).
  static void setPresent(const std::string& qualifiedName, bool present);
  static void reset();
};

}  // namespace ads::anes
