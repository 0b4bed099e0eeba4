#pragma once
// The popcorn stand with its vendor's place behind the counter, the machine that pops one
// popcorn a press, the popcorn (every third one eaten brings an egg popcorn) and the special
// candy that the world view's egg drop makes.
#include <memory>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "engine/base/FoodItem.h"
#include "world/common/MagicBaoBing.h"

namespace world::biaoyanguan {

class PopCornShop : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::PopCornShop";
  static constexpr const char* FX_NEW = "FX_NEW_POPCORN";
  static constexpr const char* CORN_PREFIX = "ui.biaoyanguan::BaoMiHua";
  static constexpr double VENDOR_Y = 198;
  static constexpr double LANDING = 160;

  PopCornShop();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // One new popcorn on the counter; its position in the object sprite.
  platform::Point addCorn();
  platform::Sprite& personContainer() { return *person_; }
  platform::Sprite& objContainer() { return *obj_; }

 private:
  std::shared_ptr<platform::Sprite> person_, obj_;
};

class BaoMiHuaMachine : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::BaoMiHuaMachine";
  static constexpr const char* SMOKE = "BombSmoke";
  static constexpr double SMOKE_SCALE = 158.0 / 593.0;

  ~BaoMiHuaMachine() override;
  void constructed() override;
  bool isBusy() const { return smoke_ != nullptr; }

 private:
  void onPress(platform::Event& e);
  void onTick(app::Payload&);
  void finish();
  std::shared_ptr<platform::MovieClip> smoke_;
};

class BaoMiHua : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::BaoMiHua";
  static constexpr const char* EGG_CORN = "ui.biaoyanguan::EggPopCorn";
  static constexpr int EVERY = 3;
  static constexpr double EGG_OFFSET = -100;
  // Popcorn eaten toward the next egg, shared by all popcorn, for the run only.
  static inline int eatenCount = 0;

  double bottomTopOffset() const override { return -30; }
  void doEatAndReborn() override;

 private:
  void bringEgg();
};

// Vanishes for good once eaten or thrown away, like the shaved ice.
class EggPopCorn : public common::MagicBaoBing {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::EggPopCorn";
  double bottomTopOffset() const override { return -30; }
};

// Eaten, it leaves the scene; thrown away, it comes home like any food.
class SpecialMHT : public engine::base::FoodItem {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::SpecialMHT";
  SpecialMHT() { inHandLimit = 100; }
  void doEatAndReborn() override;
};

}  // namespace world::biaoyanguan
