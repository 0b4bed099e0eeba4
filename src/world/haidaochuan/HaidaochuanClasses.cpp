/*
 * Ties the names used in the art to the ship's C++ types and puts the food on its plates.
 * Registration has to come before anything is created by name, which includes the treasures the
 * box hands out during play. The set-up runs on a ship that is already built, since it looks up
 * the desk, plates and food as children.
 */
#include "world/haidaochuan/HaidaochuanClasses.h"

#include "app/Log.h"
#include "engine/base/FoodItem.h"
#include "world/common/TypeFrameClip.h"
#include "world/haidaochuan/Canon.h"
#include "world/haidaochuan/FoodDesk.h"
#include "world/haidaochuan/ShipProps.h"
#include "world/haidaochuan/Telescope.h"

namespace world::haidaochuan {

void registerHaidaochuanClasses(platform::ClassRegistry& r) {
  r.add<Canon>(Canon::CLASS_NAME);
  r.add<CanonShot>(CanonShot::CLASS_NAME);
  r.add<GhostCaptain>(GhostCaptain::CLASS_NAME);
  r.add<WangYuanJingC>(WangYuanJingC::CLASS_NAME);
  r.add<WangYuanJingContent>(engine::gameapp::ITelescopeView::CLASS_NAME);
  r.add<FoodDesk>(FoodDesk::CLASS_NAME);
  r.add<Plante>(Plante::CLASS_NAME);
  r.add<PirateSuit>(PirateSuit::CLASS_NAME);
  r.add<CangBaoTu>(CangBaoTu::CLASS_NAME);
  r.add<Duo>(Duo::CLASS_NAME);
  r.add<FloorEntrance>(FloorEntrance::CLASS_NAME);
  r.add<Parrot>(Parrot::CLASS_NAME);
  r.add<ShipTreasureBox>(ShipTreasureBox::CLASS_NAME);
  r.add<WangYuanJing>(WangYuanJing::CLASS_NAME);
  // The treasure box builds these two names from its prefix and the number; its third treasure is
  // the suit, registered above.
  for (const char* t : {"ui.haidaochuan::Treasure1", "ui.haidaochuan::Treasure2"}) r.add<engine::base::InteractiveObj>(t);
  for (const char* food : {"ui.haidaochuan::Meat", "ui.haidaochuan::Bread"}) r.add<engine::base::FoodItem>(food);
  r.addFactory("ui.haidaochuan::TreasurePicture",
               [] { return std::make_shared<common::TypeFrameClip>("treasureType", 2); });
}

void setUpShip(platform::DisplayObjectContainer& cv) {
  auto* desk = cv.child<FoodDesk>("desk");
  auto* c = desk ? desk->container() : nullptr;
  if (!c) {
    app::log(&cv, "the ship has no food desk; its plates stay empty");
    return;
  }
  // Plates and food are both looked up in the desk's container. If either of a pair is missing,
  // that pair is skipped and the other is still set up.
  for (auto [plate, food] : {std::pair{"plante1", "meat"}, std::pair{"plante2", "bread"}}) {
    auto* p = c->child<Plante>(plate);
    auto* f = c->getChildByName(food);
    if (p && f) p->addItem(*f);
  }
}

}  // namespace world::haidaochuan
