#pragma once
// Fifty bubbles rising over the seabed, each at its own speed; one that leaves the top comes
// back at the bottom at a new place and size. They rise only while the layer is on the stage.
#include <memory>
#include <vector>

#include "app/Payload.h"
#include "platform/timeline/MovieClip.h"

namespace world::haidi {

class Popos : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::Popos";
  static constexpr const char* BUBBLE = "TPL_POPO";
  static constexpr int COUNT = 50;
  static constexpr double SPAN_X = 3050, START_Y = 450, TOP_Y = -200;

  Popos();
  void constructed() override;
  struct Bubble {
    std::shared_ptr<platform::DisplayObject> view;
    double speed;  // units per second
  };
  const std::vector<Bubble>& bubbles() const { return bubbles_; }

 private:
  void onAdded(platform::Event& e);
  void onTick(app::Payload& tick);
  std::vector<Bubble> bubbles_;
  bool made_ = false;
};

}  // namespace world::haidi
