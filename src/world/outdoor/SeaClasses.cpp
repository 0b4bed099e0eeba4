/*
 * Gives the registry the classes behind the sea's and the beach's art names. Several names are a
 * shared prefix plus a number, and some of those numbers map to one common class while others have
 * a class each.
 */
#include "world/outdoor/SeaClasses.h"

#include <string>

#include "world/outdoor/BeachFinds.h"
#include "world/outdoor/BoatEntrance.h"
#include "world/outdoor/OutdoorProps.h"
#include "world/outdoor/Sea.h"
#include "world/outdoor/SeaFloaters.h"

namespace world::outdoor {

void registerSeaClasses(platform::ClassRegistry& r) {
  r.add<Sea>(Sea::CLASS_NAME);
  r.add<SeaBackdrop>(SeaBackdrop::CLASS_NAME);
  r.add<HaiDaoChuanEntrance>(HaiDaoChuanEntrance::CLASS_NAME);
  // Sea::handleDrop creates its surfboard by Sea::HUA_BAN_CLASS, so that name has to be registered
  // as a HuaBan or sail boards will not be exchanged.
  r.add<HuaBan>(HuaBan::CLASS_NAME);
  r.add<YouYongQuan>(YouYongQuan::CLASS_NAME);
  r.add<YouYongQuanTianE>(YouYongQuanTianE::CLASS_NAME);
  const std::string sail = FanChuanBan::CLASS_PREFIX;
  // The template number and the name's suffix must stay in step.
  r.add<FanChuanBanN<1>>(sail + "1");
  r.add<FanChuanBanN<2>>(sail + "2");
  r.add<FanChuanBanN<3>>(sail + "3");
  // The finds are told apart by their class name alone; there is no ninth.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11})
    r.add<ShaTanItem>(std::string(ShaTanItem::CLASS_PREFIX) + std::to_string(n));
  r.add<engine::base::InteractiveObj>(ShaTanItem::JEWEL_CLASS);
  r.add<JiuShengYi1>(std::string(JiuShengYi::CLASS_PREFIX) + "1");
  r.add<JiuShengYi2>(std::string(JiuShengYi::CLASS_PREFIX) + "2");
  r.add<Bubble>(Bubble::CLASS_NAME);
  r.add<PiaoLiuPing>(PiaoLiuPing::CLASS_NAME);
  r.add<BuriedBox>(BuriedBox::CLASS_NAME);
  r.add<WaDiaoXiang>(WaDiaoXiang::CLASS_NAME);
  r.add<WaDiaoXiangPicture>(WaDiaoXiangPicture::CLASS_NAME);
  r.add<YingWu>(YingWu::CLASS_NAME);
}

}  // namespace world::outdoor
