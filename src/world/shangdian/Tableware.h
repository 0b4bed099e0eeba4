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

// Shards of a library class on a frame, or none (with a trace) when they cannot be made or
// would show nothing: a thing that cannot leave visible shards does not break.
std::shared_ptr<BrokenItem> makeShards(const char* cls, int frame, const platform::Object* forWhom);
// Puts the shards where `whole` lands (at `landingY` in its parent, or where it stands),
// takes `whole` off the scene and depth-sorts the parent.
void breakInto(engine::base::InteractiveObj& whole, std::shared_ptr<BrokenItem> shards,
               std::optional<double> landingY);
// Where the first pending fall of a motion queue ends.
std::optional<double> fallTarget(const std::vector<engine::vo::PropVo>& motions);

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
  std::shared_ptr<BrokenItem> shards_;
  std::optional<double> landing_;
};

class Cup : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::Cup";

  bool canBreakup() override;
  void breakup() override;
  void onEnterFrame(platform::Event& e) override;

 private:
  std::shared_ptr<BrokenItem> shards_;
  std::optional<double> landing_;
};

class TiaoWeiPing : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::TiaoWeiPing";
  static constexpr double TILT = -150;
  void doAction(const platform::Value& action) override;
};

}  // namespace world::shangdian
