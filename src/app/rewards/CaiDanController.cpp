/*
 * Keeps the ids of found eggs in memory and turns a report into a sound, a list entry and a call
 * to the collection panel.
 */
#include "app/rewards/CaiDanController.h"

#include <algorithm>

#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Single.h"

namespace app::rewards {

std::shared_ptr<CaiDanController> CaiDanController::getInstance() {
  return platform::Single<CaiDanController>::get();
}

void CaiDanController::init(const std::vector<int>& arr) {
  ownedCaidan.insert(ownedCaidan.end(), arr.begin(), arr.end());
}

bool CaiDanController::isGot(int type) const {
  return std::find(ownedCaidan.begin(), ownedCaidan.end(), type) != ownedCaidan.end();
}

void CaiDanController::check(int caiDanType) {
  sound::SoundCtrller::getInstance()->showFx("FX_CAI_DAN");
  // Replayed eggs are appended again; isGot asks just for presence, so repeats don't change its
  // answer.
  ownedCaidan.push_back(caiDanType);
  if (auto panel = RewardsCollection::getInstance()) panel->onEggGot(caiDanType);
}

}  // namespace app::rewards
