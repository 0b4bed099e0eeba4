#pragma once
// A particle view that wants to be told when the pool hands it out again (to restart its own
// animation, pick a new look, ...).
namespace app::effect {

class IParticleView {
 public:
  virtual ~IParticleView() = default;
  virtual void reset() = 0;
};

}  // namespace app::effect
