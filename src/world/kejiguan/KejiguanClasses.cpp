/*
 * Binds class names to C++ types, so that objects of the science hall can be created from a name
 * alone.
 */
#include "world/kejiguan/KejiguanClasses.h"

#include "world/kejiguan/Frog.h"
#include "world/kejiguan/GoldenBall.h"
#include "world/kejiguan/KongLongGu.h"
#include "world/kejiguan/LongChair.h"
#include "world/kejiguan/PuzzleGame.h"
#include "world/kejiguan/QuanXiTouYing.h"
#include "world/kejiguan/Turtle.h"
#include "world/kejiguan/WaterArea.h"

namespace world::kejiguan {

// Must run before such a name is asked for: Frog::giveBall, for one, gives no ball if the registry
// cannot create GoldenBall.
void registerKejiguanClasses(platform::ClassRegistry& r) {
  r.add<KongLongGu>(KongLongGu::CLASS_NAME);
  r.add<PuzzleGame>(PuzzleGame::CLASS_NAME);
  r.add<WaterArea>(WaterArea::CLASS_NAME);
  r.add<Turtle>(Turtle::CLASS_NAME);
  r.add<Frog>(Frog::CLASS_NAME);
  r.add<GoldenBall>(GoldenBall::CLASS_NAME);
  r.add<LongChair>(LongChair::CLASS_NAME);
  r.add<QuanXiTouYing>(QuanXiTouYing::CLASS_NAME);
  r.add<TouYingAnimal>(TouYingAnimal::CLASS_NAME);
}

}  // namespace world::kejiguan
