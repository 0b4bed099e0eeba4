#include "engine/escalator/EscalatorClasses.h"

#include "engine/escalator/AutoEscalator.h"
#include "engine/escalator/BaseEscalator.h"

namespace engine::escalator {

void registerEscalatorClasses(platform::ClassRegistry& r) {
  r.add<BaseEscalator>(BaseEscalator::CLASS_NAME);
  r.add<AutoEscalator>(AutoEscalator::CLASS_NAME);
  // The stand-in pair differs only by its art.
  r.add<AutoEscalator>("ui.escalator::DownStairs");
  r.add<AutoEscalator>("ui.escalator::UpStairs");
}

}  // namespace engine::escalator
