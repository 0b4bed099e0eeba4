#include "world/kejiguan/KejiguanClasses.h"

#include "world/kejiguan/KongLongGu.h"
#include "world/kejiguan/PuzzleGame.h"

namespace world::kejiguan {

void registerKejiguanClasses(platform::ClassRegistry& r) {
  r.add<KongLongGu>(KongLongGu::CLASS_NAME);
  r.add<PuzzleGame>(PuzzleGame::CLASS_NAME);
}

}  // namespace world::kejiguan
