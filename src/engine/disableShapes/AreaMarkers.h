/*
 * Each marker appends one or two fixed rules to the area it is handed, so the marker itself keeps
 * no state. A rule pairs an axis with a signed step of 10: positive Y is down and positive X is
 * right. Upward pushes come only on their own, while downward ones can be paired with a side.
 */
#pragma once
// The six no-go area markers, named for where they push an object's bottom edge.
#include "engine/disableShapes/DisableShape.h"

namespace engine::disableShapes {

class Disable2Bottom : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2Bottom";
  void addRules(vo::DisableArea& a) const override { a.addAdjustPolicy({vo::AdjustMethod::Y, 10}); }
};

class Disable2Up : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2Up";
  // The minus sign is the whole difference from Disable2Bottom, since y grows downward.
  void addRules(vo::DisableArea& a) const override { a.addAdjustPolicy({vo::AdjustMethod::Y, -10}); }
};

class Disable2Left : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2Left";
  void addRules(vo::DisableArea& a) const override { a.addAdjustPolicy({vo::AdjustMethod::X, -10}); }
};

class Disable2Right : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2Right";
  void addRules(vo::DisableArea& a) const override { a.addAdjustPolicy({vo::AdjustMethod::X, 10}); }
};

class Disable2BottomLeft : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2BottomLeft";
  // Adds two separate rules, Y before X, so the area receives them in that order;
  // Disable2BottomRight keeps the same order.
  void addRules(vo::DisableArea& a) const override {
    a.addAdjustPolicy({vo::AdjustMethod::Y, 10});
    a.addAdjustPolicy({vo::AdjustMethod::X, -10});
  }
};

class Disable2BottomRight : public DisableAreaMarker {
 public:
  static constexpr const char* CLASS_NAME = "ui.disableShapes::Disable2BottomRight";
  void addRules(vo::DisableArea& a) const override {
    a.addAdjustPolicy({vo::AdjustMethod::Y, 10});
    a.addAdjustPolicy({vo::AdjustMethod::X, 10});
  }
};

}  // namespace engine::disableShapes
