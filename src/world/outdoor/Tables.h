#pragma once
// Things set down on the beach's table top, and the dish that holds food and breaks when it
// falls empty from high up, into the shop's dish shards.
#include <memory>

#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveContainer.h"
#include "engine/vo/Eclipse.h"
#include "world/shangdian/Tableware.h"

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
  // Sets a thing on the table where it stands on the screen (the scene's set-up), so that it is
  // asked for drops before the table and comes home above the table's picture.
  void addItem(platform::DisplayObject& item);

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
  void onEnterFrame(platform::Event& e) override;
  platform::Sprite& holder() { return *container_; }

 private:
  std::shared_ptr<platform::Sprite> container_;
  world::shangdian::Breakage breakage_{world::shangdian::BrokenPlante::CLASS_NAME, world::shangdian::BrokenPlante::DISH};
};

}  // namespace world::outdoor
