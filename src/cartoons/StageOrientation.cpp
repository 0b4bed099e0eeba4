/*
 * Keeps one orientation string for the whole process, chosen from the descriptor's aspect ratio
 * when first needed, replaced by set(), and emptied by reset() so that the next read chooses
 * again.
 */
#include "cartoons/StageOrientation.h"

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/services/SystemFacts.h"

namespace cartoons {

namespace {
std::string& current() {
  static auto* s = new std::string();  // lives past exit
  // Empty means not chosen yet, so setting an empty string acts like a reset.
  if (s->empty())
    *s = platform::SystemFacts::aspectRatio() == "portrait" ? StageOrientation::DEFAULT : StageOrientation::ROTATED_RIGHT;
  return *s;
}
}  // namespace

const std::string& StageOrientation::get() { return current(); }

void StageOrientation::set(const std::string& o) {
  current() = o;
  platform::EventLog::instance().record("orientation", platform::Value{{"orientation", o}});
}

void StageOrientation::reset() { current().clear(); }

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&StageOrientation::reset);

}  // namespace cartoons
