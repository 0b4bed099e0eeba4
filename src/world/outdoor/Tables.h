#pragma once
// Things set down on the beach's table top, and the dish that holds food and breaks when it
// falls empty from high up.
#include <memory>

#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveContainer.h"
#include "engine/vo/Eclipse.h"

namespace world::outdoor {

// An invisible zone over table art of the scene; what it takes settles onto the top.
class DeskC : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::DeskC";

  DeskC();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // How far down a thing whose drawn bottom is at `bottom` and centre at `cx` settles.
  double settleBy(double cx, double bottom) const;

 private:
  engine::vo::Eclipse top_{{-3, 5}, 145, 39};
};

class Disk : public engine::base::InteractiveContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shiwai::Disk";

  Disk();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  bool canBreakup() override;
  void breakup() override;
  platform::Sprite& holder() { return *container_; }

 private:
  std::shared_ptr<platform::Sprite> container_;
};

}  // namespace world::outdoor
