#pragma once
// A wave clip whose day picture (its child "day") fades out at night and back in by day.
#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace engine::ui {

class Wave : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::Wave";
  static constexpr double FADE_TIME = 0.3;

  void constructed() override;
  platform::DisplayObject* day() const { return getChildByName("day"); }

 private:
  void onDayNight(app::Payload& p);
};

}  // namespace engine::ui
