#pragma once
// The seabed's tappable scenery: the wreck, the fish, the treasure box with its costume and
// the pearl shell that gives a doll at its third opening.
#include <memory>

#include "app/Payload.h"
#include "engine/base/Click2Play.h"
#include "world/common/SteppedAni.h"

namespace world::haidi {

// The wreck plays its inner animation once per tap.
class BrokenBoat : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::BrokenBoat";
  void constructed() override;
  void handleClick() override;
};

// A fish wriggles (frame 2, its art brings it back) and is counted for the biologist's medal,
// also when tapped mid-wriggle. The electric fish buzzes when tapped at rest.
class Fish : public engine::base::Click2Play {
 public:
  explicit Fish(bool electric = false) : electric_(electric) {}
  void handleClick() override;

 private:
  bool electric_;
};

template <int N>
class FishN : public Fish {
 public:
  FishN() : Fish(N == 5) {}
};

// The box: tap to open (frame 2) and to close (frame 3, back to 1). While open, a press on
// its costume takes the costume out, once per run.
class SeabedTreasureBox : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::TreasureBox";
  static constexpr int SOUND_FRAME = 13;
  static constexpr int COSTUME = 1, EMPTY = 3, COSTUME_CLOTH = 24;

  void constructed() override;
  void handleClick() override;
  void onDown(platform::Event& e) override;
  bool getNumber(std::string_view key, double& out) const override;

  int treasureType = COSTUME;
  bool stepping() const { return ani_.running(); }

 private:
  void onTick(app::Payload& tick);
  common::SteppedAni ani_;
};

// The pearl shell opens and closes on taps; the third opening brings a doll out beside it.
class ZhenZhuBeiKe : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::ZhenZhuBeiKe";
  static constexpr const char* DOLL = "ui.haidi::BeautyDoll";
  static constexpr int OPEN_FRAME = 16;
  static constexpr int DOLL_OPENING = 3;
  static constexpr double DOLL_X = 471, DOLL_Y = 418;

  void constructed() override;
  void handleClick() override;
  bool getNumber(std::string_view key, double& out) const override;

  int itemType = 1;
  int openings = 0;

 private:
  void onOpened();
  void onLast();
};

}  // namespace world::haidi
