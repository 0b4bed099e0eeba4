#pragma once
// What wrapping needs of the gift box, which content builds later: the box answers its gift
// and plays its wrapping overlay; a maker registered by that content builds one.
#include <functional>
#include <memory>

namespace engine::base {

class InteractiveObj;

class IGiftBox {
 public:
  virtual ~IGiftBox() = default;
  // The wrapped object (null for a box that holds none).
  virtual std::shared_ptr<InteractiveObj> gift() const = 0;
  virtual void showTransformAni() = 0;
};

// Makes a box showing paper design `design` around `gift`; the result must be an IGiftBox.
using GiftBoxMaker = std::function<std::shared_ptr<InteractiveObj>(int design, std::shared_ptr<InteractiveObj> gift)>;
void setGiftBoxMaker(GiftBoxMaker maker);
const GiftBoxMaker& giftBoxMaker();

}  // namespace engine::base
