#pragma once
// The treasure wheel on the seabed: each magic stone dropped close to its own socket is set
// there for good. The fifth plays the wheel's animation, whose end asks the world view to
// reveal the pirate ship (touches are off meanwhile when the ship is still hidden).
#include "engine/base/DropContainer.h"

namespace world::quest {

class TreasureLunPan : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidi::TreasureLunPan";
  static constexpr double SOCKET_REACH = 50;
  static constexpr int REVEAL_FRAME = 197;
  static constexpr int STONES = 5;

  TreasureLunPan();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Sorted by its top edge.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

  int count = 0;
  platform::MovieClip* ani() const;
  platform::DisplayObject* socket(int stoneType) const;
};

}  // namespace world::quest
