#include "ads/GPStatus.h"

#include "app/GameData.h"
#include "platform/core/Log.h"

namespace ads {

std::shared_ptr<GPStatus> GPStatus::getInstance() {
  static auto* s = new std::shared_ptr<GPStatus>(std::make_shared<GPStatus>());  // lives past exit
  return *s;
}

void GPStatus::check() {
  if (app::GameData::isIOS()) return;
  platform::trace("[controller::GPStatus] no remote switch endpoint; nothing fetched");
}

}  // namespace ads
