#pragma once
// The show-hall pool: takes the seal, the dolphin, balls and hoops, and floats each one just
// below the far water edge under where it was let go. A dolphin let go high above the water
// near the hoop goes straight into its jump.
#include "engine/base/DropContainer.h"

namespace world::biaoyanguan {

class HaiTun;

class PoolContainer : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::PoolContainer";
  // The dolphin's range, the seal's and the toys'; how far below the edge each floats.
  static constexpr double DOLPHIN_MIN = -955, DOLPHIN_MAX = 640, DOLPHIN_DEPTH = 100;
  static constexpr double SEAL_MIN = -982, SEAL_MAX = 701, SEAL_DEPTH = 100;
  static constexpr double TOY_MIN = -1124, TOY_MAX = 1470, TOY_DEPTH = 70;
  // A dolphin let go within 150 of this point jumps.
  static constexpr double JUMP_X = -33, JUMP_Y = -575, JUMP_REACH = 150;
  // Where every jump starts.
  static constexpr double START_X = -278, START_Y = -207;

  PoolContainer();
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // The dolphin goes at once to the jump's start and jumps.
  void zuanQuan(HaiTun& dolphin);
};

}  // namespace world::biaoyanguan
