#pragma once
// The ship's food desk and its plates. The desk keeps what is put on it standing on its top;
// a plate centres what is put on it (a tall thing stands on it) and carries it along. The desk
// offers drops only to its own direct children, so a plate on its top takes nothing until it
// has been carried off the desk.
#include <memory>

#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveContainer.h"

namespace world::haidaochuan {

class FoodDesk : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::FoodDesk";
  static constexpr double TOP_BOTTOM = 108;

  FoodDesk();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::DisplayObjectContainer* container() const { return child<platform::DisplayObjectContainer>("container"); }
};

class Plante : public engine::base::InteractiveContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.haidaochuan::Plante";
  static constexpr double TALL = 100, TALL_BOTTOM = 56;

  Plante();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Puts a thing on the plate where it stands on the screen.
  void addItem(platform::DisplayObject& obj);
  platform::Sprite* items() const { return items_.get(); }

 private:
  std::shared_ptr<platform::Sprite> items_;
};

}  // namespace world::haidaochuan
