#pragma once
// Eggs and medals are each given once: ask first, then report.
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"

namespace world::common {

inline void awardEgg(int egg) {
  auto eggs = app::rewards::CaiDanController::getInstance();
  if (eggs && !eggs->isGot(egg)) eggs->check(egg);
}

inline void awardMedal(int medal) {
  auto medals = app::rewards::RewardsCollection::getInstance();
  if (medals && !medals->hasGot(medal)) medals->show(medal);
}

}  // namespace world::common
