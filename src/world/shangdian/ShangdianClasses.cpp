/*
 * Binds the shop's symbol names to C++ classes for the registry. Classes with a single symbol
 * supply it as CLASS_NAME; those shared by several symbols or taken from the engine get their
 * names here.
 */
#include "world/shangdian/ShangdianClasses.h"

#include <string>

#include "engine/base/RubbishBin.h"
#include "world/shangdian/CashMachine.h"
#include "world/shangdian/ShopGoods.h"
#include "world/shangdian/ShopShelves.h"
#include "world/shangdian/Tableware.h"

namespace world::shangdian {

void registerShangdianClasses(platform::ClassRegistry& r) {
  r.add<CashCenter>(CashCenter::CLASS_NAME);
  r.add<Chair>(Chair::CLASS_NAME);
  r.add<Desk>(Desk::CLASS_NAME);
  r.add<FoodHuoJia>(FoodHuoJia::CLASS_NAME);
  r.add<FrontHuoJia>(FrontHuoJia::CLASS_NAME);
  r.add<HuoJia>(HuoJia::CLASS_NAME);
  r.add<CashMachine>(CashMachine::CLASS_NAME);
  r.add<CashScreen>(CashScreen::CLASS_NAME);
  // The cash register creates its receipts by this name and hands out nothing if the lookup fails.
  r.add<Invoice>(Invoice::CLASS_NAME);
  r.add<engine::base::RubbishBin>("ui.shangdian::LaJiTong");
  r.add<PanZi>(PanZi::CLASS_NAME);
  r.add<Cup>(Cup::CLASS_NAME);
  r.add<BrokenPlante>(BrokenPlante::CLASS_NAME);
  r.add<BrokenCup>(BrokenCup::CLASS_NAME);
  // The two bottles differ only in their art.
  r.add<TiaoWeiPing>("ui.shangdian::TiaoWeiPing1");
  r.add<TiaoWeiPing>("ui.shangdian::TiaoWeiPing2");
  r.add<Cake>("ui.shangdian::Cake1");
  r.add<Cake>("ui.shangdian::Cake2");
  // Gives ZhuCai1 to ZhuCai3 as food and JiNianPin1 to JiNianPin3 as plain draggable things, with
  // no classes of their own.
  for (int n = 1; n <= 3; ++n) {
    r.add<engine::base::FoodItem>("ui.shangdian::ZhuCai" + std::to_string(n));
    r.add<engine::base::InteractiveObj>("ui.shangdian::JiNianPin" + std::to_string(n));
  }
}

}  // namespace world::shangdian
