#pragma once
// Where characters sit and lie on the beach: the stool and the loungers hold one each and push
// the previous one off; the hammock holds any number and swings while anyone lies in it.
#include <memory>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "engine/vo/Eclipse.h"

namespace world::outdoor {

class DengZi : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::DengZi";
  static constexpr double SIT_Y = -3;
  static constexpr double PUSH_Y = 100;

  DengZi();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite& seat() { return *container_; }

 private:
  std::shared_ptr<platform::Sprite> container_;
};

// An invisible zone over lounger art of the scene; "tangyi1" starts with character 4 on it.
class TangYi : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::TangYi";
  static constexpr const char* FIRST = "tangyi1";
  static constexpr int FIRST_SITTER = 4;
  static constexpr double LIE_X = 0, LIE_Y = 130;
  static constexpr double PUSH_X = 100, PUSH_Y = 50;

  TangYi();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

 private:
  void onAdded(platform::Event& e);
  bool arrived_ = false;
};

class DiaoChuang : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::DiaoChuang";
  static constexpr double LIE_ABOVE = 30;

  DiaoChuang();
  ~DiaoChuang() override;
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

  // The y where a character lies at x of `p` (inside the lying line's x range).
  double lieY(double x) const;
  platform::DisplayObjectContainer* holder() const { return p_.get(); }
  bool isSwinging() const { return ticking_; }

 private:
  void onTick(app::Payload& tick);
  void listenTicks(bool on);
  engine::vo::Eclipse line_{{-8, -10}, 469, 193};
  std::shared_ptr<platform::DisplayObjectContainer> p_;
  bool ticking_ = false;
};

}  // namespace world::outdoor
