/*
 * Keeps the running list of reported eggs that isGot searches, and passes each report on to the
 * collection panel, which does the saving.
 */
#include "app/rewards/CaiDanController.h"

#include <algorithm>

#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"

namespace app::rewards {

static std::shared_ptr<CaiDanController>& slot() {
  // Never destroyed: nothing of the app may be torn down after the platform at exit.
  static auto* s = new std::shared_ptr<CaiDanController>();
  return *s;
}

std::shared_ptr<CaiDanController> CaiDanController::getInstance() {
  if (!slot()) slot() = std::make_shared<CaiDanController>();
  return slot();
}

void CaiDanController::resetInstance() { slot().reset(); }

void CaiDanController::init(const std::vector<int>& arr) {
  // Adds to the list rather than replacing it, so an id can appear twice; isGot is not affected.
  ownedCaidan.insert(ownedCaidan.end(), arr.begin(), arr.end());
}

bool CaiDanController::isGot(int type) const {
  return std::find(ownedCaidan.begin(), ownedCaidan.end(), type) != ownedCaidan.end();
}

void CaiDanController::check(int caiDanType) {
  sound::SoundCtrller::getInstance()->showFx("FX_CAI_DAN");
  // Recorded before the panel is told, so isGot already answers true while onEggGot runs.
  ownedCaidan.push_back(caiDanType);
  if (auto panel = RewardsCollection::getInstance()) panel->onEggGot(caiDanType);
}

}  // namespace app::rewards
