#pragma once
// A pond: what is dropped with its bottom centre over the water floats there and bobs.
#include <memory>

#include "engine/base/DropContainer.h"

namespace engine::testfloor {

class Pond : public base::DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Pond";
  // How deep a floating thing sits below the water's top edge.
  static constexpr double FLOAT_DEPTH = 30;
  Pond();
  void constructed() override;
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;
  platform::Sprite& holder() { return *holder_; }

 private:
  platform::Rectangle water();
  std::shared_ptr<platform::Sprite> holder_;
};

}  // namespace engine::testfloor
