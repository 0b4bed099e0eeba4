/*
 * Resets the treat, detaches it from its parent, then destroys it.
 */
#include "world/common/MagicBaoBing.h"

namespace world::common {

void MagicBaoBing::reborn() {
  reset();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
}

}  // namespace world::common
