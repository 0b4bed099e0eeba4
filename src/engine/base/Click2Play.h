#pragma once
// Base of tappable scenery: a tap plays "FX_CLICK" and calls handleClick, which by default
// moves the prop from frame 1 to frame 2 (its art brings it back to frame 1 when done).
#include "engine/base/TapRecord.h"
#include "platform/timeline/MovieClip.h"

namespace engine::base {

class Click2Play : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::Click2Play";

  Click2Play();
  void constructed() override;
  // Release.
  virtual void onStop(platform::Event& e);
  virtual void handleClick();
  // Press.
  virtual void onDown(platform::Event& e);

 protected:
  TapRecord tap;
};

}  // namespace engine::base
