/*
 * Registers each place view under its CLASS_NAME string, so that the registry can create the view
 * from that name.
 */
#include "world/stores/StoreClasses.h"

#include "world/stores/BiaoYanGuan.h"
#include "world/stores/HaiDaoChuan.h"
#include "world/stores/HaiDi.h"
#include "world/stores/KeJiGuan.h"
#include "world/stores/ShangDian.h"

namespace world::stores {

void registerStoreClasses(platform::ClassRegistry& r) {
  r.add<BiaoYanGuan>(BiaoYanGuan::CLASS_NAME);
  r.add<KeJiGuan>(KeJiGuan::CLASS_NAME);
  r.add<ShangDian>(ShangDian::CLASS_NAME);
  r.add<HaiDi>(HaiDi::CLASS_NAME);
  r.add<HaiDaoChuan>(HaiDaoChuan::CLASS_NAME);
}

}  // namespace world::stores
