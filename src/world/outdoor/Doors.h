#pragma once
// The ways into the places from the beach: three door machines (show hall, science hall,
// shop) that open on a tap, let the player in on a second tap and take a character dropped
// into them while open, closing 5000 ms after they opened; and the two seabed tap zones.
#include <string>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"
#include "world/outdoor/EntranceTap.h"

namespace world::outdoor {

// Where a door takes a character: its origin's x between minX and maxX (exclusive) and its y
// above maxY.
struct DoorZone {
  double minX, maxX, maxY;
};

class DoorMachine : public engine::base::DropContainer {
 public:
  static constexpr int CLOSED = 1, OPEN = 2;
  static constexpr double OPEN_MS = 5000;

  DoorMachine(std::string store, DoorZone zone);
  ~DoorMachine() override;
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;

  const std::string& store() const { return store_; }
  bool isOpen() const { return currentFrame() == OPEN; }
  // Milliseconds since the door opened.
  double times = 0;

 private:
  void onTap();
  void onTick(app::Payload& tick);
  void listenTicks(bool on);
  std::string store_;
  DoorZone zone_;
  EntranceTap tap_;
  bool ticking_ = false;
};

class HaiYangGuanDoor : public DoorMachine {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::HaiYangGuanDoor";
  HaiYangGuanDoor() : DoorMachine("biaoyanguan", {-145, 75, 130}) {}
};

class KeJiGuanDoor : public DoorMachine {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::KeJiGuanDoor";
  KeJiGuanDoor() : DoorMachine("kejiguan", {-150, 150, 220}) {}
};

class ShoppingStoreDoor : public DoorMachine {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::ShoppingStoreDoor";
  ShoppingStoreDoor() : DoorMachine("shangdian", {-100, 100, 200}) {}
};

// Taps into the seabed; as a drop target it takes nothing.
class HaiDiDoor : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::HaiDiDoor";
  void constructed() override;

 private:
  EntranceTap tap_;
};

class HaiDiClick : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::HaiDiClick";
  void constructed() override;

 private:
  EntranceTap tap_;
};

}  // namespace world::outdoor
