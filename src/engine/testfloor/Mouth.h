#pragma once
// A mouth painted on the test floor: food brought within reach of it during a drag is eaten.
#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace engine::testfloor {

class Mouth : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Mouth";
  static constexpr double REACH = 60;
  Mouth();
  int eaten() const { return eaten_; }

 private:
  void onFoodMove(app::Payload& p);
  int eaten_ = 0;
};

}  // namespace engine::testfloor
