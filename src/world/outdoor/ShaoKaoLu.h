#pragma once
// The barbecue grill: anything eatable laid on its rack lies flat and fries there. While food
// lies on it, however it came there, the smoke shows and the sizzle plays whenever the grill is
// on screen; once the rack is empty both stop until the next food.
#include <memory>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"

namespace world::outdoor {

class ShaoKaoLu : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShaoKaoLu";
  static constexpr const char* SOUND = "FX_DO_FRY";
  // The rack, in the grill's coordinates, and the band a dropped thing's bottom is kept in.
  static constexpr double HIT_X = -162, HIT_Y = -198, HIT_W = 302, HIT_H = 120;
  static constexpr double LOWEST = -72, HIGHEST = -197;

  ShaoKaoLu();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

  platform::Sprite& foodContainer() { return *container_; }
  bool isFrying() const { return checking_; }

 private:
  void startFrying();
  void onTick(app::Payload& tick);
  void onFoodAdded(platform::Event& e);
  std::shared_ptr<platform::Sprite> container_;
  bool checking_ = false;
};

}  // namespace world::outdoor
