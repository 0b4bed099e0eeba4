#pragma once
// The contract of something a character can drink (nothing in the world is, yet).

namespace engine {

class IDrinkable {
 public:
  virtual ~IDrinkable() = default;
  virtual void doDrink() = 0;
};

}  // namespace engine
