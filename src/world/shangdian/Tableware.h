#pragma once
// The shop's tableware: the plate that breaks when it falls far while empty, the cup that
// always breaks (silently) and can be drunk like food, the seasoning bottles that tilt while
// held, and the shards that stand in for a broken plate, dish or cup until they are thrown
// away, when the whole thing comes home.
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/FoodItem.h"
#include "engine/base/InteractiveContainer.h"
#include "engine/vo/PropVo.h"

namespace world::shangdian {

class BrokenItem : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::BrokenItem";
  // The whole object that the shards stand for.
  std::shared_ptr<engine::base::InteractiveObj> view;
  void reborn() override;
};

// Plate shards on frame 1, dish shards on frame 2.
class BrokenPlante : public BrokenItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::BrokenPlante";
  static constexpr int PLATE = 1, DISH = 2;
};

class BrokenCup : public BrokenItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::BrokenCup";
};

// How a thing breaks when a long fall ends: the shards that it leaves (made when it is first
// asked, so that a thing that cannot leave visible shards lands whole, with a trace) are put
// where its fall ends, and it goes off the scene until they are thrown away. The plate, the
// cup and the beach's dish each keep one.
class Breakage {
 public:
  Breakage(const char* shardsClass, int frame) : class_(shardsClass), frame_(frame) {}
  // Each frame, before the thing's motions step: where its pending fall ends.
  void follow(const std::vector<engine::vo::PropVo>& motions);
  // Whether the shards can be made.
  bool ready(const platform::Object* forWhom);
  // Puts the shards in the thing's place in its parent, with the thing as the whole that they
  // stand for, takes the thing off the scene and depth-sorts the parent. False when no shards
  // can be made or the thing stands nowhere.
  bool breakNow(engine::base::InteractiveObj& whole);

 private:
  const char* class_;
  int frame_;
  std::shared_ptr<BrokenItem> shards_;
  std::optional<double> landing_;
};

class PanZi : public engine::base::InteractiveContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::PanZi";

  PanZi();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Only while nothing lies on it, and only when its shards can be made.
  bool canBreakup() override;
  void breakup() override;
  void onEnterFrame(platform::Event& e) override;
  platform::Sprite& itemContainer() { return *items_; }

 private:
  std::shared_ptr<platform::Sprite> items_;
  Breakage breakage_{BrokenPlante::CLASS_NAME, BrokenPlante::PLATE};
};

class Cup : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::Cup";

  bool canBreakup() override;
  void breakup() override;
  void onEnterFrame(platform::Event& e) override;

 private:
  Breakage breakage_{BrokenCup::CLASS_NAME, 1};
};

class TiaoWeiPing : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::TiaoWeiPing";
  static constexpr double TILT = -150;
  void doAction(const platform::Value& action) override;
};

}  // namespace world::shangdian
