/*
 * Keeps a changeable set of class names, started from the fixed list in carried, and answers
 * lookups from it; reset restores the full list.
 */
#include "ads/anes/AneClasses.h"

#include <set>

#include "ads/anes/AirAdmob.h"
#include "ads/anes/AirAdmobEvent.h"
#include "ads/anes/AirAdmobNativeAdOption.h"
#include "platform/core/Single.h"

namespace ads::anes {

namespace {
std::set<std::string> carried() {
  return {AirAdmob::CLASS_NAME, AirAdmobEvent::CLASS_NAME, AirAdmobNativeAdOption::CLASS_NAME};
}
// Allocated once and never deleted, so it stays usable during static destruction.
std::set<std::string>& present() {
  static auto* s = new std::set<std::string>(carried());
  return *s;
}
}  // namespace

bool AneClasses::has(const std::string& qualifiedName) { return present().count(qualifiedName) > 0; }

void AneClasses::setPresent(const std::string& qualifiedName, bool on) {
  // A name outside carried cannot be added; asking for it only erases nothing.
  if (on && carried().count(qualifiedName)) present().insert(qualifiedName);
  else present().erase(qualifiedName);
}

void AneClasses::reset() { present() = carried(); }

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&AneClasses::reset);

}  // namespace ads::anes
