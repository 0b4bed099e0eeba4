#pragma once
// A timeline shape: it shows its symbol's drawing, shared by every instance, until code draws
// on its own graphics.
#include <memory>

#include "platform/core/DisplayObject.h"

namespace platform {

class ArtShape : public Shape {
 public:
  explicit ArtShape(std::shared_ptr<const Graphics> art) : art_(std::move(art)) {}
  const Graphics* ownGraphics() const override { return graphics.empty() && art_ ? art_.get() : &graphics; }

 private:
  std::shared_ptr<const Graphics> art_;
};

}  // namespace platform
