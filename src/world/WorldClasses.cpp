/*
 * Binds C++ classes to qualified name strings in one registry, so that other code can create an
 * object from its name alone, as the popcorn stand does. Classes added here directly use either
 * their own CLASS_NAME or a literal name. The area functions receive the same registry and add
 * their own classes to it, so this one call covers them too. Several names may share one C++
 * class, and then the name is all that tells the kinds apart.
 */
#include "world/WorldClasses.h"

#include <string>

#include "engine/base/FoodItem.h"
#include "engine/disableShapes/DisableShape.h"
#include "engine/ui/Wave.h"
#include "world/biaoyanguan/BiaoyanguanClasses.h"
#include "world/common/CameraClasses.h"
#include "world/common/DayNightSwitcher.h"
#include "world/common/GiftClasses.h"
#include "world/common/MagicBaoBing.h"
#include "world/haidaochuan/HaidaochuanClasses.h"
#include "world/haidi/HaidiClasses.h"
#include "world/kejiguan/KejiguanClasses.h"
#include "world/outdoor/BeachClasses.h"
#include "world/outdoor/HandTool.h"
#include "world/outdoor/JuiceClasses.h"
#include "world/outdoor/LuDeng.h"
#include "world/outdoor/SeaClasses.h"
#include "world/outdoor/Tambrila.h"
#include "world/outdoor/TambrilaDark.h"
#include "world/outdoor/YeZi.h"
#include "world/outdoor/YeZiShu.h"
#include "world/quest/QuestClasses.h"
#include "world/shangdian/ShangdianClasses.h"
#include "world/stores/StoreClasses.h"

namespace world {

// The wave loop builds its names by number and skips 5, so it adds ui::Wave1 to ui::Wave4 and
// ui::Wave6 to ui::Wave31, which makes 30.
void registerWorldClasses(platform::ClassRegistry& r) {
  using namespace world::outdoor;
  r.add<Tambrila>(Tambrila::CLASS_NAME);
  r.add<TambrilaDark>(TambrilaDark::CLASS_NAME);
  r.add<common::DayNightSwitcher>(common::DayNightSwitcher::CLASS_NAME);
  r.add<common::MagicBaoBing>(common::MagicBaoBing::CLASS_NAME);
  common::registerGiftClasses(r);
  stores::registerStoreClasses(r);
  common::registerCameraClasses(r);
  kejiguan::registerKejiguanClasses(r);
  haidi::registerHaidiClasses(r);
  haidaochuan::registerHaidaochuanClasses(r);
  quest::registerQuestClasses(r);
  shangdian::registerShangdianClasses(r);
  biaoyanguan::registerBiaoyanguanClasses(r);
  r.add<LuDeng>(LuDeng::CLASS_NAME);
  r.add<YeZiShu1>(YeZiShu1::CLASS_NAME);
  r.add<YeZiShu2>(YeZiShu2::CLASS_NAME);
  r.add<YeZi>(YeZi::CLASS_NAME);
  registerJuiceClasses(r);
  registerSeaClasses(r);
  registerBeachClasses(r);
  // The thirty waves only name their day picture: the base does the rest.
  for (int n = 1; n <= 31; ++n)
    if (n != 5) r.add<engine::ui::Wave>("ui::Wave" + std::to_string(n));
  // The shore line of the outdoor floor's art is a plain ground line.
  r.add<engine::disableShapes::DisableLine>("ui.shiwai::ShoreLine");
  // Toys and snacks lying on the beach for play.
  r.add<HandTool>("ui.shiwai::Spade");
  r.add<HandTool>("ui.shiwai::Windmill");
  // These names have no class of their own: FoodItem serves all three, without any override.
  for (const char* food : {"ui.shiwai::Watermelon", "ui.shiwai::IceLolly", "ui.shiwai::Donut"})
    r.add<engine::base::FoodItem>(food);
}

}  // namespace world
