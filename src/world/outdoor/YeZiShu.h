#pragma once
// A coconut palm: a tap shakes it (frame 2, whose first child is the drop animation, stepped
// one frame per tick); at the animation's frame 15 a coconut leaves the tree at `localPt`.
// While the palm is off the display tree the drop waits.
#include <memory>

#include "app/Payload.h"
#include "engine/base/Click2Play.h"

namespace world::outdoor {

class YeZiShu : public engine::base::Click2Play {
 public:
  static constexpr int DROP_FRAME = 15;
  void handleClick() override;
  std::shared_ptr<platform::MovieClip> curAni;
  platform::Point localPt;

 protected:
  explicit YeZiShu(platform::Point pt) : localPt(pt) {}

 private:
  void onTick(app::Payload& tick);
};

class YeZiShu1 : public YeZiShu {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YeZiShu1";
  YeZiShu1() : YeZiShu({19, -120}) {}
};

class YeZiShu2 : public YeZiShu {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YeZiShu2";
  YeZiShu2() : YeZiShu({-41, -63}) {}
};

}  // namespace world::outdoor
