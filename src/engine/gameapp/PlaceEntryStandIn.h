#pragma once
// Until the outdoor doors exist, a setting ("placeEntryStandIn") puts a row of small labelled
// buttons in the top-left corner of the world view, one per place; a tap on one asks to enter
// that place exactly as a door's tap would. Off by default: it is there for the runner.
#include <string>
#include <vector>

#include "platform/core/DisplayObject.h"

namespace engine::gameapp {

class PlaceEntryStandIn : public platform::Sprite {
 public:
  static constexpr const char* SETTING = "placeEntryStandIn";
  static constexpr double BUTTON_W = 200, BUTTON_H = 60, GAP = 10;

  void build(const std::vector<std::string>& placeIds);

 private:
  void onClick(platform::Event& e);
};

}  // namespace engine::gameapp
