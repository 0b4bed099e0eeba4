#pragma once
// The beach's food baskets and fruit crate: each takes its kind of thing within its rim and
// keeps it where it lies.
#include <memory>
#include <vector>

#include "engine/base/DropContainer.h"
#include "engine/vo/LineVo.h"

namespace world::outdoor {

class FoodBasket1 : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::FoodBasket1";
  static constexpr double FLOOR_Y = -12;

  FoodBasket1();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::DisplayObjectContainer& holder() { return *container_; }

 private:
  std::shared_ptr<platform::DisplayObjectContainer> container_;
};

// The skewer basket: skewers lie in their own slots, other food lies across when it is wide.
class FoodBasket2 : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::FoodBasket2";

  FoodBasket2();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite& holder() { return *container_; }

 private:
  std::shared_ptr<platform::Sprite> container_;
};

class FruitC : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::FruitC";

  FruitC();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

 private:
  std::vector<engine::vo::LineVo> upper_, lower_;
};

}  // namespace world::outdoor
