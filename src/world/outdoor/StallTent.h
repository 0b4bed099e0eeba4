#pragma once
// The diving stall: character 1 keeps it from the start; characters step behind the counter,
// and everything else lands on the counter or on the ground in front of it.
#include <memory>

#include "engine/base/DropContainer.h"

namespace world::outdoor {

class QianShuiTan : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::QianShuiTan";
  static constexpr int VENDOR_ID = 1;
  static constexpr double VENDOR_X = -31, STAND_Y = 34;
  static constexpr double COUNTER_Y = 10, FRONT_MIN_Y = 45, GROUND_Y = 248;
  static constexpr double GROUND_LEFT = -414, GROUND_RIGHT = 386;

  QianShuiTan();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // How a thing whose valid rectangle in the object container is r moves to rest.
  static platform::Point settleBy(const platform::Rectangle& r);

  platform::Sprite& personContainer() { return *persons_; }
  platform::Sprite& objContainer() { return *objects_; }

 private:
  std::shared_ptr<platform::Sprite> persons_, objects_;
};

// The tent: characters go in behind its front; the three friends of the campfire (skins 1, 2
// and 3) together inside start the party each time one more is let in.
class ZhangPeng : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ZhangPeng";
  static constexpr double FLOOR_Y = 78;

  ZhangPeng();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite& holder() { return *container_; }
  bool hasPartyFriends() const;

 private:
  std::shared_ptr<platform::Sprite> container_;
};

}  // namespace world::outdoor
