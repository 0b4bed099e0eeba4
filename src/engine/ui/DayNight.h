#pragma once
// A day picture with a night picture over it; the night picture fades in at night and out
// by day. Floors cut their backgrounds into strips of these.
#include <memory>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"

namespace engine::ui {

class DayNight : public platform::Sprite {
 public:
  static constexpr double FADE_TIME = 0.3;

  DayNight(std::shared_ptr<platform::DisplayObject> day, std::shared_ptr<platform::DisplayObject> night);
  platform::DisplayObject* dayView() const { return day_.get(); }
  platform::DisplayObject* nightView() const { return night_.get(); }

 private:
  void onDayNight(app::Payload& p);
  std::shared_ptr<platform::DisplayObject> day_, night_;
};

}  // namespace engine::ui
