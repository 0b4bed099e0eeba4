/*
 * Binds the quest's symbol names to C++ classes, so that the registry can build each one by name.
 */
#include "world/quest/QuestClasses.h"

#include "world/quest/HidingPlace.h"
#include "world/quest/MagicStone.h"
#include "world/quest/TreasureLunPan.h"

namespace world::quest {

void registerQuestClasses(platform::ClassRegistry& r) {
  // The template argument becomes stoneType and has to match the digit: MagicStone3 carries 3 and
  // fits the socket named s3.
  r.add<MagicStoneN<1>>("ui.stone::MagicStone1");
  r.add<MagicStoneN<2>>("ui.stone::MagicStone2");
  r.add<MagicStoneN<3>>("ui.stone::MagicStone3");
  r.add<MagicStoneN<4>>("ui.stone::MagicStone4");
  r.add<MagicStoneN<5>>("ui.stone::MagicStone5");
  r.add<ShowHallStonePlace>("ui.biaoyanguan::BaoZang1");
  r.add<OutdoorStonePlace1>("ui.shiwai::BaoZang1");
  r.add<OutdoorStonePlace2>("ui.shiwai::BaoZang2");
  r.add<SeabedStonePlace>("ui.haidi::BaoZang1");
  r.add<ShopStonePlace>("ui.shangdian::BaoZang1");
  r.add<TreasureLunPan>(TreasureLunPan::CLASS_NAME);
}

}  // namespace world::quest
