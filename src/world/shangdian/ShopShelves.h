#pragma once
// The shop's shelves: the food shelf with its three boards, the low front shelf with the main
// dishes, and the shelf with two boards. Whatever is let go over a board falls onto it.
#include "world/shangdian/ShopFixtures.h"

namespace world::shangdian {

class FoodHuoJia : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::FoodHuoJia";
  static constexpr double FLOOR_LINE = 264;

  FoodHuoJia();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Where a thing with this valid rectangle (shelf space) comes to rest, as a bottom edge.
  static double landingLine(const platform::Rectangle& r);
};

class FrontHuoJia : public HolderFixture {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::FrontHuoJia";
  static constexpr double FRONT_LINE = 46;

  FrontHuoJia();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
};

class HuoJia : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::HuoJia";
  static constexpr double UPPER_BOARD = -23, UPPER_EDGE = -11, LOWER_BOARD = 192;

  HuoJia();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
};

}  // namespace world::shangdian
