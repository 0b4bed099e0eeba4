#pragma once
// The sun-and-moon switcher: a press anywhere on it switches day and night; the sun shows by
// day and the moon at night, each fading over 0.3 s.
#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace world::common {

class DayNightSwitcher : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::DayNightSwitcher";
  static constexpr double FADE_TIME = 0.3;
  void constructed() override;
  platform::DisplayObject* moon() const { return getChildByName("moon"); }
  platform::DisplayObject* sun() const { return getChildByName("sun"); }

 private:
  void onDown(platform::Event& e);
  void onChange(app::Payload& p);
};

}  // namespace world::common
