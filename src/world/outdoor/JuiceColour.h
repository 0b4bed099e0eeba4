#pragma once
// The juice inside the running juicer: on its first frame it shows the frame of the juicer's
// fruitType, the colour of the juice being made.
#include "platform/timeline/MovieClip.h"

namespace world::outdoor {

class JuiceColour : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::JuiceColour";
  void constructed() override;

 private:
  void showKind();
};

}  // namespace world::outdoor
