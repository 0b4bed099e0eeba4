/*
 * Ties the class names of the beach's doors, seats, tables, baskets and tent to their C++ classes,
 * so that the registry can create them by name.
 */
#include "world/outdoor/BeachClasses.h"

#include "world/outdoor/Baskets.h"
#include "world/outdoor/Doors.h"
#include "world/outdoor/Seats.h"
#include "world/outdoor/StallTent.h"
#include "world/outdoor/Tables.h"

namespace world::outdoor {

void registerBeachClasses(platform::ClassRegistry& r) {
  // DoorMachine itself is not added, because its constructor needs a store and a zone; its three
  // subclasses supply both.
  r.add<HaiYangGuanDoor>(HaiYangGuanDoor::CLASS_NAME);
  r.add<KeJiGuanDoor>(KeJiGuanDoor::CLASS_NAME);
  r.add<ShoppingStoreDoor>(ShoppingStoreDoor::CLASS_NAME);
  r.add<HaiDiDoor>(HaiDiDoor::CLASS_NAME);
  r.add<HaiDiClick>(HaiDiClick::CLASS_NAME);
  r.add<DengZi>(DengZi::CLASS_NAME);
  r.add<TangYi>(TangYi::CLASS_NAME);
  r.add<DiaoChuang>(DiaoChuang::CLASS_NAME);
  r.add<DeskC>(DeskC::CLASS_NAME);
  r.add<Disk>(Disk::CLASS_NAME);
  r.add<FoodBasket1>(FoodBasket1::CLASS_NAME);
  r.add<FoodBasket2>(FoodBasket2::CLASS_NAME);
  r.add<FruitC>(FruitC::CLASS_NAME);
  r.add<QianShuiTan>(QianShuiTan::CLASS_NAME);
  r.add<ZhangPeng>(ZhangPeng::CLASS_NAME);
}

}  // namespace world::outdoor
