/*
 * Places the shop's movable things on their tables after the base set-up, finding tables and
 * things by name among the container's children.
 */
#include "world/stores/ShangDian.h"

#include "app/Log.h"
#include "world/shangdian/ShopFixtures.h"

namespace world::stores {

namespace {
void setOn(engine::base::BaseFloor& shop, platform::DisplayObjectContainer& in, const char* desk,
           std::initializer_list<const char*> items) {
  // The cast also gives null for a child that is not a Desk, so both cases are logged and nothing
  // moves.
  auto* d = dynamic_cast<world::shangdian::Desk*>(in.getChildByName(desk));
  if (!d) {
    app::log(&shop, "no table", desk, "; its things stay where they are");
    return;
  }
  for (const char* n : items) {
    if (auto* item = in.getChildByName(n)) d->addItem(*item);
    else app::log(&shop, "nothing called", n, "to set on", desk);
  }
}
}  // namespace

void ShangDian::initUI() {
  Store::initUI();
  if (!container) return;
  setOn(*this, *container, "desk1", {"panZi", "cup"});
  setOn(*this, *container, "desk2", {"tiaowei1", "tiaowei2"});
}

}  // namespace world::stores
