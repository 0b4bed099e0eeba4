/*
 * Registers the seabed's classes under the names its art uses. It must run before the seabed is
 * built and before the statue or the bubble layer creates things by name. Types with behaviour of
 * their own get their own class, while plain treasures share InteractiveObj under several names.
 */
#include "world/haidi/HaidiClasses.h"

#include <string>

#include "engine/base/InteractiveObj.h"
#include "world/common/TypeFrameClip.h"
#include "world/haidi/DiaoXiang.h"
#include "world/haidi/FloatContainer.h"
#include "world/haidi/Popos.h"
#include "world/haidi/SeabedProps.h"
#include "world/quest/HidingPlace.h"

namespace world::haidi {

void registerHaidiClasses(platform::ClassRegistry& r) {
  r.add<FloatContainer>(FloatContainer::CLASS_NAME);
  r.add<DiaoXiang>(DiaoXiang::CLASS_NAME);
  r.add<Hammer>(Hammer::CLASS_NAME);
  r.add<quest::HammerPlace>("ui.haidi::BaoZangHammer");
  r.add<Popos>(Popos::CLASS_NAME);
  // The statue's treasures and the shell's doll: ordinary things to carry away.
  for (int n = 1; n <= 4; ++n)
    r.add<engine::base::InteractiveObj>(DiaoXiang::TREASURE_PREFIX + std::to_string(n));
  r.add<engine::base::InteractiveObj>(ZhenZhuBeiKe::DOLL);
  r.add<BrokenBoat>(BrokenBoat::CLASS_NAME);
  // The fish number is a template argument, which makes each fish a distinct type that add can
  // create without constructor arguments.
  r.add<FishN<1>>("ui.haidi::Fish1");
  r.add<FishN<2>>("ui.haidi::Fish2");
  r.add<FishN<3>>("ui.haidi::Fish3");
  r.add<FishN<4>>("ui.haidi::Fish4");
  r.add<FishN<5>>("ui.haidi::Fish5");
  r.add<FishN<6>>("ui.haidi::Fish6");
  r.add<SeabedTreasureBox>(SeabedTreasureBox::CLASS_NAME);
  r.add<ZhenZhuBeiKe>(ZhenZhuBeiKe::CLASS_NAME);
  // The box's costume picture (its grandparent's treasureType) and the shell's pearl.
  r.addFactory("ui.haidi::TreasurePicture", [] { return std::make_shared<common::TypeFrameClip>("treasureType", 2); });
  // Uses a factory, as the picture above does, because the clip needs its key and a number passed
  // to its constructor.
  r.addFactory("ui.haidi::Pearl", [] { return std::make_shared<common::TypeFrameClip>("itemType", 1); });
}

}  // namespace world::haidi
