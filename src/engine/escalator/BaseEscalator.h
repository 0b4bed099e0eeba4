#pragma once
// An escalator between the floors of a building: a drop target that takes every kind.
// Characters dropped in its zone ride one of its two stairs ("down" and "up", either may be
// missing); objects are laid on its steps. The zone values belong to the subclass that places
// it; until they are set (NaN) nothing fits.
#include <limits>
#include <memory>

#include "engine/base/DropContainer.h"
#include "engine/base/IEscalator.h"

namespace engine::escalator {

class AutoEscalator;

class BaseEscalator : public base::DropContainer, public base::IEscalator {
 public:
  static constexpr const char* CLASS_NAME = "ui.escalator::BaseEscalator";
  static constexpr int MEDAL_ESCALATOR = 15;
  static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

  BaseEscalator();
  void constructed() override;

  // Characters, by their origin in the escalator's coordinates.
  double personX = UNSET, personX2 = UNSET, personY = UNSET, personLiftY = UNSET;
  // Objects, by their valid rectangle in the escalator's coordinates.
  platform::Point objPt1{UNSET, UNSET}, objPt2{UNSET, UNSET};
  double objLeft = UNSET, objBaseX = UNSET, objBaseY = UNSET;

  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;
  void handleAutoPerson(base::InteractiveObj& person, int direction) override;

  AutoEscalator* down() const;
  AutoEscalator* up() const;
  platform::Sprite& holder() { return *container_; }

 private:
  AutoEscalator* stairs(const char* name) const;
  std::shared_ptr<platform::Sprite> container_;
};

}  // namespace engine::escalator
