#include "ads/VersionChecker.h"

#include "app/GameData.h"
#include "platform/core/Log.h"

namespace ads {

std::shared_ptr<VersionChecker> VersionChecker::getInstance() {
  static auto* s = new std::shared_ptr<VersionChecker>(std::make_shared<VersionChecker>());  // lives past exit
  return *s;
}

VersionChecker::VersionChecker() : available_(!app::GameData::isIOS()) {}

void VersionChecker::start(const std::string& storeId) {
  if (!app::GameData::isIOS() || started_) return;
  started_ = true;
  platform::trace("[apps::VersionChecker] no store lookup; store id \"" + storeId + "\" not checked");
}

void VersionChecker::startShowHint() {}

}  // namespace ads
