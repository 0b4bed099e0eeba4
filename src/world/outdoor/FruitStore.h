#pragma once
// The juice stand: its juicer, a counter between a back and a front edge where bottles and
// food stand, and the vendor (character 6) behind it. Characters step behind the counter;
// anything else is set on the counter; the juicer's juices land there too.
#include <memory>
#include <vector>

#include "engine/base/DropContainer.h"
#include "engine/vo/LineVo.h"
#include "platform/core/DisplayObject.h"

namespace world::outdoor {

class FruitStore : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::FruitStore";
  static constexpr int VENDOR_ID = 6;
  static constexpr double VENDOR_Y = 210;
  static constexpr double HOP = 10;
  static constexpr double JUICE_DROP = 100;
  // Where both counter edges are defined.
  static constexpr double JUICE_MIN_X = -243, JUICE_MAX_X = 170;

  FruitStore();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Makes one juice of kind n on the counter (kinds above 3 are kind 4).
  void createJucie(int n);

  // Heights of the counter's edges at x; found is false where no segment holds x.
  double backY(double x, bool* found = nullptr) const;
  double frontY(double x, bool* found = nullptr) const;

  platform::Sprite& juiceContainer() { return *juiceContainer_; }
  platform::Sprite& personContainer() { return *personContainer_; }

 private:
  std::vector<engine::vo::LineVo> backLines_, frontLines_;
  std::shared_ptr<platform::Sprite> juiceContainer_;
  std::shared_ptr<platform::Sprite> personContainer_;
};

}  // namespace world::outdoor
