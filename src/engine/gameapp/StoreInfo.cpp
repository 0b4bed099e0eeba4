/*
 * Builds the place records from a constant table and adds the entry scroll for the given width;
 * view and dark start out empty.
 */
#include "engine/gameapp/StoreInfo.h"

#include "engine/base/DarkLayer.h"
#include "engine/base/Store.h"

namespace engine::gameapp {

std::vector<StoreInfo> StoreInfo::table(double screenWidth) {
  struct Row {
    const char *id, *cls;
    double centreX, width, arriveX, arriveY;
  };
  static const Row rows[] = {
      {"biaoyanguan", "ui.stores::BiaoYanGuan", 1869, 4234, 1440, 406},
      {"kejiguan", "ui.stores::KeJiGuan", 1272, 4818, 1455, 649},
      {"shangdian", "ui.stores::ShangDian", 2473, 4070, 2496, 800},
      {"haidi", "ui.stores::HaiDi", 1346, 4206, 1420, 625},
      {"haidaochuan", "ui.stores::HaiDaoChuan", 1404, 3445, 1123, 653},
  };
  std::vector<StoreInfo> t;
  for (auto& r : rows) {
    StoreInfo s;
    s.id = r.id, s.className = r.cls, s.centreX = r.centreX, s.width = r.width;
    s.arrival = {r.arriveX, r.arriveY};
    // At a width of 1920 kejiguan gets 960 - 1272 = -312, which puts its centreX in mid-screen.
    s.entryX = screenWidth / 2 - r.centreX;
    t.push_back(std::move(s));
  }
  return t;
}

}  // namespace engine::gameapp
