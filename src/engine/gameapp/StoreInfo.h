#pragma once
// One enterable place: its view class, where it is entered and how wide it scrolls, where the
// characters that came through a door stand, and its view and night layer once made.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geom.h"

namespace engine::base {
class Store;
class DarkLayer;
}  // namespace engine::base

namespace engine::gameapp {

struct StoreInfo {
  std::string id;
  std::string className;
  double centreX = 0;  // the place's x shown in the middle of the screen on entry
  double width = 0;
  platform::Point arrival;
  double entryX = 0;  // screenWidth / 2 - centreX, fixed at set-up
  std::shared_ptr<base::Store> view;
  std::shared_ptr<base::DarkLayer> dark;

  // The five places, with their entry x for a visible width.
  static std::vector<StoreInfo> table(double screenWidth);
};

}  // namespace engine::gameapp
