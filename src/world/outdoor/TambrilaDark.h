#pragma once
// The outdoor night layer. It decides its visibility once at set-up and ignores later
// switches: the outdoor night look comes from the strips, the waves and the switcher.
#include "engine/base/DarkLayer.h"

namespace world::outdoor {

class TambrilaDark : public engine::base::DarkLayer {
 public:
  static constexpr const char* CLASS_NAME = "ui::TambrilaDark";
  void onChange(app::Payload& p) override { (void)p; }
};

}  // namespace world::outdoor
