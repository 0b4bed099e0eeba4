#pragma once
// A lamp that a tap switches between frames 1 and 2; its child "lamp", when present, is the
// area that takes the taps.
#include "engine/base/TapRecord.h"
#include "platform/timeline/MovieClip.h"

namespace engine::base {

class BaseLamp : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::BaseLamp";

  BaseLamp();
  void constructed() override;
  virtual void onStop(platform::Event& e);
  virtual void onDown(platform::Event& e);

 protected:
  TapRecord tap;
};

}  // namespace engine::base
