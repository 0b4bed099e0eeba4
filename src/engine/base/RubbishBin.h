#pragma once
// The rubbish bin: takes most things whose rectangle overlaps its mouth well enough, shrinks
// them into itself and sends them home (the first time also awards the green medal).
#include <memory>

#include "engine/base/DropContainer.h"

namespace engine::base {

class RubbishBin : public DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::RubbishBin";
  // The mouth, in the bin's coordinates.
  static constexpr double HIT_X = -63, HIT_Y = -102, HIT_W = 131, HIT_H = 111;
  static constexpr double SHRINK_TIME = 0.5;
  static constexpr double SHRINK_Y = -40;

  RubbishBin();
  void constructed() override;
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;

  platform::Sprite& holder() { return *container_; }

 private:
  std::shared_ptr<platform::Sprite> container_;
};

}  // namespace engine::base
