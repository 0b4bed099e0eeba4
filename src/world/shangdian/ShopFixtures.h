#pragma once
// The shop's fixed furniture: the checkout counter with the cashier's place behind it, the
// chair, the tables and the three kinds of shelf. Each takes what its zone allows and lays it
// on its own board, box or seat.
#include <memory>
#include <optional>

#include "engine/base/DropContainer.h"

namespace world::shangdian {

// A plain holder above a fixture's art. Only a seat's holder is searched for nested targets
// (the character on it) before the fixture; things standing on a table or a shelf are not
// asked, so what is let go over a plate on a table goes to the table.
class HolderFixture : public engine::base::DropContainer {
 public:
  platform::Sprite& holder() { return *holder_; }

 protected:
  enum class Nested { Searched, NotAsked };
  void addHolder(const char* name, Nested nested);
  std::shared_ptr<platform::Sprite> holder_;
};

// Checkout counter: characters step into the cashier's place behind it (the cashier is asked
// first); other things stand on its top and are not asked. The register is part of its art.
class CashCenter : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::CashCenter";
  static constexpr double CASHIER_Y = 132;
  static constexpr double TOP_Y = 115;

  CashCenter();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite& personContainer() { return *person_; }
  platform::Sprite& itemContainer() { return *items_; }

 private:
  std::shared_ptr<platform::Sprite> person_, items_;
};

// A chair for one character: a newcomer pushes the sitter off.
class Chair : public HolderFixture {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::Chair";
  static constexpr double SEAT_X = -9, SEAT_Y = 96;
  static constexpr double PUSH_OUT = 50;

  Chair();
  void constructed() override { addHolder("personContainer", Nested::Searched); }
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
};

// A table: things stay where they are let go on its top.
class Desk : public HolderFixture {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::Desk";
  static constexpr double DEPTH_SHORTER = 50;

  Desk();
  void constructed() override { addHolder("itemContainer", Nested::NotAsked); }
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // Sets a thing on the table where it stands on the screen (the shop's set-up).
  void addItem(platform::DisplayObject& item);
  // Keyed 50 units higher than drawn by the depth sort.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;
};

}  // namespace world::shangdian
