#pragma once
// A stand-in for a character: kind TYPE_PERSON, so benches seat it, and it holds a balloon
// brought to it (the one thing a balloon may be given to).
#include <memory>

#include "engine/base/InteractiveContainer.h"

namespace engine::testfloor {

class Sitter : public base::InteractiveContainer {
 public:
  static constexpr const char* CLASS_NAME = "engine.test::Sitter";
  Sitter();
  void constructed() override;
  bool canAcceptItem(const vo::TouchedPointItem& item) override;
  void handleDrop(vo::TouchedPointItem& item) override;
  platform::Sprite& hand() { return *hand_; }

 private:
  std::shared_ptr<platform::Sprite> hand_;
};

}  // namespace engine::testfloor
