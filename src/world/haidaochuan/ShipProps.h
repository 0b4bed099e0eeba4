#pragma once
// The ship's tappable scenery and the pirate suit: the treasure map, the steering wheel, the
// deck hatch, the parrot, the treasure box that hands out two treasures and the suit, and the
// telescope that opens the view through it.
#include <memory>
#include <vector>

#include "app/Payload.h"
#include "engine/base/Click2Play.h"
#include "engine/base/InteractiveObj.h"
#include "world/common/SteppedAni.h"

namespace world::haidaochuan {

class PirateSuit : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::PirateSuit";
  PirateSuit();
};

class CangBaoTu : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::CangBaoTu";
  void handleClick() override;
};

class Duo : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::Duo";
  static constexpr const char* FX = "FX_CHUAN_DUO";
  void constructed() override;
  void handleClick() override;
};

class FloorEntrance : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::FloorEntrance";
  static constexpr int OPEN = 11, CLOSING = 20, CLOSED = 30, FLAT_UNTIL = 9;
  void constructed() override;
  void handleClick() override;
  // Flat (height 1) while shut or barely open, so it sorts behind what stands on it.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

 private:
  void sortInParent();
};

class Parrot : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::Parrot";
  void handleClick() override;
};

class ShipTreasureBox : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::TreasureBox";
  static constexpr const char* TREASURE_PREFIX = "ui.haidaochuan::Treasure";
  static constexpr int SUIT = 3, EMPTY = 4;

  void constructed() override;
  void handleClick() override;
  void onDown(platform::Event& e) override;
  bool getNumber(std::string_view key, double& out) const override;

  std::vector<int> treasures{1, 2, 3};
  size_t index = 0;
  int treasureType = 1;
  bool stepping() const { return ani_.running(); }

 private:
  void onTick(app::Payload& tick);
  common::SteppedAni ani_;
};

class WangYuanJing : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::WangYuanJing";
  void handleClick() override;
};

}  // namespace world::haidaochuan
