#pragma once
// The show's props: fish for the animals, balls and hoops of two kinds, the trainer's whip and
// whistle, and the pictures inside the trick animations that show the kind of toy in play.
#include <string>

#include "app/Constant.h"
#include "engine/base/InteractiveObj.h"
#include "world/common/TypeFrameClip.h"

namespace world::biaoyanguan {

class Fish : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::Fish";
  Fish() { type = app::Constant::TYPE_FISH; }
};

// A ball floats with a ripple around it; the ripple goes while it is held.
class Ball : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::Ball";
  explicit Ball(int kind = 1) : objType(kind) { type = app::Constant::TYPE_BALL; }
  int objType;
  void doAction(const platform::Value& action) override;
};

class Ball1 : public Ball {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::Ball1";
  Ball1() : Ball(1) {}
};

class Ball2 : public Ball {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::Ball2";
  Ball2() : Ball(2) {}
};

class HuLaQuan : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HuLaQuan";
  explicit HuLaQuan(int kind = 1) : objType(kind) { type = app::Constant::TYPE_HU_LA_QUAN; }
  int objType;
};

class HuLaQuan1 : public HuLaQuan {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HuLaQuan1";
  HuLaQuan1() : HuLaQuan(1) {}
};

class HuLaQuan2 : public HuLaQuan {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HuLaQuan2";
  HuLaQuan2() : HuLaQuan(2) {}
};

// The trainer's tools: held by their `holder` grip point.
class HandProp : public engine::base::InteractiveObj {
 public:
  HandProp() { type = app::Constant::TYPE_OBJ_IN_HAND; }
};

class BianZi : public HandProp {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::BianZi";
};

class ShaoZi : public HandProp {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::ShaoZi";
};

// The pictures inside the tricks that show the kind of toy the performing animal (two levels
// up) was given.
class BallTypeClip : public common::TypeFrameClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::BallType";
  BallTypeClip() : TypeFrameClip("ballType", 2) {}
};

class HoopTypeClip : public common::TypeFrameClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::HuLaQuanType";
  HoopTypeClip() : TypeFrameClip("huLaQuanType", 2) {}
};

}  // namespace world::biaoyanguan
