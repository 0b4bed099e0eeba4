#pragma once
// The contract of food that a character's mouth can eat.

namespace engine {

class IEatable {
 public:
  virtual ~IEatable() = default;
  virtual bool canEat() = 0;
  // Marks it eaten; the drag that carries it ends as soon as the mark is set.
  virtual void doEat() = 0;
};

}  // namespace engine
