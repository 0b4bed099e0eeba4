/*
 * Adds the show hall's animals, props, seats, popcorn classes and floor markers to the registry it
 * is given. Nearly every class goes in under its own CLASS_NAME, and the floor markers take
 * literal names bound to general line classes. The popcorn machine and the egg popcorn later
 * create objects by these same strings, so a name changed here must change there as well.
 */
#include "world/biaoyanguan/BiaoyanguanClasses.h"

#include "engine/disableShapes/DisableShape.h"
#include "world/biaoyanguan/HaiBao.h"
#include "world/biaoyanguan/HaiTun.h"
#include "world/biaoyanguan/PoolContainer.h"
#include "world/biaoyanguan/PopCorn.h"
#include "world/biaoyanguan/Seats.h"
#include "world/biaoyanguan/ShowFixtures.h"
#include "world/biaoyanguan/ShowItems.h"

namespace world::biaoyanguan {

void registerBiaoyanguanClasses(platform::ClassRegistry& r) {
  r.add<PoolContainer>(PoolContainer::CLASS_NAME);
  r.add<ZuanQuan>(ZuanQuan::CLASS_NAME);
  r.add<FishTong>(FishTong::CLASS_NAME);
  r.add<FuTai>(FuTai::CLASS_NAME);
  r.add<HaiBao>(HaiBao::CLASS_NAME);
  r.add<HaiTun>(HaiTun::CLASS_NAME);
  r.add<Fish>(Fish::CLASS_NAME);
  r.add<Ball1>(Ball1::CLASS_NAME);
  r.add<Ball2>(Ball2::CLASS_NAME);
  r.add<HuLaQuan1>(HuLaQuan1::CLASS_NAME);
  r.add<HuLaQuan2>(HuLaQuan2::CLASS_NAME);
  r.add<BianZi>(BianZi::CLASS_NAME);
  r.add<ShaoZi>(ShaoZi::CLASS_NAME);
  r.add<BallTypeClip>(BallTypeClip::CLASS_NAME);
  r.add<HoopTypeClip>(HoopTypeClip::CLASS_NAME);
  r.add<Chair>(Chair::CLASS_NAME);
  r.add<DengZi>(DengZi::CLASS_NAME);
  r.add<BeautyC>(BeautyC::CLASS_NAME);
  r.add<PopCornShop>(PopCornShop::CLASS_NAME);
  r.add<BaoMiHuaMachine>(BaoMiHuaMachine::CLASS_NAME);
  // One class stands under two names, BaoMiHua1 and BaoMiHua2. PopCornShop::addCorn adds 1 or 2 to
  // the same prefix at random, so both must be present.
  r.add<BaoMiHua>(std::string(BaoMiHua::CLASS_NAME) + "1");
  r.add<BaoMiHua>(std::string(BaoMiHua::CLASS_NAME) + "2");
  r.add<EggPopCorn>(EggPopCorn::CLASS_NAME);
  r.add<SpecialMHT>(SpecialMHT::CLASS_NAME);
  // The hall's floor markers: the pool's water edge and the foot of the back wall.
  r.add<engine::disableShapes::DisableLineTop>("ui.biaoyanguan::PoolEdge");
  r.add<engine::disableShapes::DisableLineBottom>("ui.biaoyanguan::WallFoot");
}

}  // namespace world::biaoyanguan
