#pragma once
// The audience side: five seats whose filling celebrates the show, a stool, and the beauty
// chair that shows the character sitting in it as a picture.
#include <memory>
#include <optional>

#include "app/Payload.h"
#include "engine/base/DropContainer.h"

namespace engine {
class Person;
}

namespace world::biaoyanguan {

// Lets the previous occupant go, moved by offset, to be dropped again elsewhere.
void pushOut(platform::DisplayObject& occupant, const platform::Point& offset, engine::IDropHandler* from);

class Chair : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::Chair";
  static constexpr double SIT_X = 0, SIT_Y = 86;
  static constexpr double PUSH_X = 50, PUSH_Y = 100;
  static constexpr int SEATS = 5;

  Chair();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;
  bool hasChild() const;
};

class DengZi : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::DengZi";
  static constexpr double SIT_Y = -28;

  DengZi();
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  platform::Sprite& personContainer() { return *person_; }

 private:
  std::shared_ptr<platform::Sprite> person_;
};

// Occupied only while its occupant is still its child: a character taken out by any other road
// (a scene snapshot, code that moves it) is no longer drawn in the picture and is shown again
// wherever it is; one put back hidden into the chair is pictured again.
class BeautyC : public engine::base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.biaoyanguan::BeautyC";
  static constexpr double PUSH_X = 100, PUSH_Y = 0;

  BeautyC();
  ~BeautyC() override;
  void constructed() override;
  bool canAcceptItem(const engine::vo::TouchedPointItem& item) override;
  void handleDrop(engine::vo::TouchedPointItem& item) override;
  // The sitter, after bringing the picture in line with who is really in the chair.
  engine::Person* occupant();
  bool isOccupied() { return occupant() != nullptr; }

 private:
  void onPress(platform::Event& e);
  void onTick(app::Payload&);
  void showEmpty();
  platform::MovieClip* picture() const;
  std::weak_ptr<engine::Person> occupant_;
};

}  // namespace world::biaoyanguan
