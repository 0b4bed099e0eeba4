#pragma once
// What a floor needs of an escalator placed in its fixtures: take a character for a ride in
// a direction (1 down, any other value up).
namespace engine::base {

class InteractiveObj;

class IEscalator {
 public:
  virtual ~IEscalator() = default;
  virtual void handleAutoPerson(InteractiveObj& person, int direction) = 0;
};

}  // namespace engine::base
