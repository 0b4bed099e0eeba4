#pragma once
// The fade through black: 1 s to black (the next view hidden), the views swap, 1 s back.
#include "app/ui/MaskController.h"

namespace app::ui {

class MaskDark : public MaskController {
 public:
  static constexpr double HALF_SECONDS = 1;
  using MaskController::MaskController;
  void start() override;

 private:
  void onDark();
};

}  // namespace app::ui
