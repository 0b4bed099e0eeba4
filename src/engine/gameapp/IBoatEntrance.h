#pragma once
// The outdoor pirate-ship entrance as the world view sees it: shown once the ship is revealed.
namespace engine::gameapp {

class IBoatEntrance {
 public:
  virtual ~IBoatEntrance() = default;
  virtual void update() = 0;
};

}  // namespace engine::gameapp
