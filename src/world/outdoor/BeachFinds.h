#pragma once
// What lies on the beach: the finds half-buried in the sand (the third different kind picked
// up uncovers a jewel and an Easter egg), the life-vest stands that hand out one vest each and
// the balloons that rise when they are let go.
#include <string>
#include <vector>

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"

namespace world::outdoor {

class ShaTanItem : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_PREFIX = "ui.shiwai::ShaTanItem";
  static constexpr const char* JEWEL_CLASS = "ui.shiwai::HaiLuoJew";
  static constexpr int KINDS_FOR_JEWEL = 3;
  static constexpr double JEWEL_DX = 100;
  // The kinds picked up this run (not saved).
  static inline std::vector<std::string> defs;
  void doAction(const platform::Value& action) override;

 private:
  void uncoverJewel();
};

class JiuShengYi : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_PREFIX = "ui.shiwai::JiuShengYi";
  static constexpr const char* CLOTH_CLASS = "ui.clothesstore::Cloth";
  const int clothType;
  void constructed() override;

 protected:
  explicit JiuShengYi(int cloth) : clothType(cloth) {}

 private:
  void onDown(platform::Event& e);
};

class JiuShengYi1 : public JiuShengYi {
 public:
  JiuShengYi1() : JiuShengYi(21) {}
};
class JiuShengYi2 : public JiuShengYi {
 public:
  JiuShengYi2() : JiuShengYi(22) {}
};

class Bubble : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Bubble";
  Bubble() {
    type = app::Constant::TYPE_BUBBLE;
    gravity = -1;
  }
};

}  // namespace world::outdoor
