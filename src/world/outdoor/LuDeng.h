#pragma once
// The street lamp: a quick tap (released within 200 ms, less than 50 x the fit scale stage
// pixels from the press, by the same finger) switches its light on or off.
#include <cstdint>
#include <optional>

#include "platform/core/Geom.h"
#include "platform/timeline/MovieClip.h"

namespace world::outdoor {

class LuDeng : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::LuDeng";
  static constexpr int MOUSE_ID = 9999;
  static constexpr double TAP_MS = 200;
  static constexpr double TAP_DISTANCE = 50;
  static constexpr int LIT_FRAME = 2;
  static constexpr const char* CLOSE_LABEL = "close";

  void constructed() override;
  bool isLightOn = false;

 private:
  struct Press {
    int id;
    int64_t time;
    platform::Point pt;
  };
  void onDown(platform::Event& e);
  void onUp(platform::Event& e);
  static int idOf(const platform::Event& e);
  std::optional<Press> press_;
};

}  // namespace world::outdoor
