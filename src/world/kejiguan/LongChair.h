#pragma once
// The science hall's long bench: the engine's bench, its seat marked by the art's hitView.
#include "engine/base/BaseLongChair.h"

namespace world::kejiguan {

class LongChair : public engine::base::BaseLongChair {
 public:
  static constexpr const char* CLASS_NAME = "ui.kejiguan::LongChair";
};

}  // namespace world::kejiguan
