#pragma once
// What floats in the sea: the surfboard (any number of riders), the two swim rings (one rider
// each) and the sail boards lying half-buried on the beach, which become surfboards in the water.
#include <memory>

#include "engine/base/InteractiveContainer.h"
#include "engine/base/InteractiveObj.h"

namespace world::outdoor {

// A board or ring with a riders' container `p` and a ripple `water` shown while it floats.
class Floater : public engine::base::InteractiveContainer {
 public:
  void constructed() override;
  void doAction(const platform::Value& action) override;
  bool isEmpty() const { return !p_ || p_->numChildren() == 0; }
  platform::DisplayObjectContainer* riders() const { return p_.get(); }

 protected:
  // The rider's origin in `p`'s coordinates, when the drop is a character.
  bool riderAt(const engine::vo::TouchedPointItem& item, platform::Point& out) const;
  std::shared_ptr<platform::DisplayObjectContainer> p_;
};

class HuaBan : public Floater {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::HuaBan";
  static constexpr double RIDER_Y = 141;
  HuaBan();
  void constructed() override;
  int banType() const { return banType_; }
  void setBanType(int n);
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  bool getNumber(std::string_view key, double& out) const override;
  bool setNumber(std::string_view key, double value) override;

 private:
  int banType_ = 1;
};

class YouYongQuan : public Floater {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YouYongQuan";
  static inline const platform::Point SEAT{-9, 105};
  static inline const platform::Point PUSH_OUT{-100, 100};
  YouYongQuan();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
};

class YouYongQuanTianE : public YouYongQuan {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::YouYongQuanTianE";
  YouYongQuanTianE();
};

class FanChuanBan : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_PREFIX = "ui.shiwai::FanChuanBan";
  const int huaBanType;
  void onDown(platform::Event& e) override;

 protected:
  explicit FanChuanBan(int ban);
};

template <int N>
class FanChuanBanN : public FanChuanBan {
 public:
  FanChuanBanN() : FanChuanBan(N) {}
};

}  // namespace world::outdoor
