#pragma once
// A bench: characters sit along it and objects lie on its seat; what is dropped pushes the
// ones already there aside in a chain, and whatever is pushed past an end falls off and is
// dropped again through the world view.
#include <memory>
#include <optional>

#include "engine/base/DropContainer.h"

namespace engine::base {

class BaseLongChair : public DropContainer {
 public:
  static constexpr const char* CLASS_NAME = "ui.base::BaseLongChair";
  static constexpr double PUSH_GAP = 5;
  static constexpr double SIT_Y = 4.4;
  static constexpr double LIE_Y = -43;
  static constexpr double DEPTH_SHORTER = 20;

  BaseLongChair();
  void constructed() override;
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;
  // Keyed 20 units higher than drawn by the depth sort.
  std::optional<platform::Rectangle> depthRect(const platform::DisplayObject* space) const override;

  platform::Sprite& holder() { return *container_; }
  // The seat's area for objects, in the bench's coordinates (measured once).
  const platform::Rectangle& hitRect();

 private:
  void pushAside(platform::DisplayObject& dropped, const platform::Rectangle& r);
  std::shared_ptr<platform::Sprite> container_;
  std::optional<platform::Rectangle> hit_;
};

}  // namespace engine::base
