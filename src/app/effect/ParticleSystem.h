#pragma once
// A particle emitter: a container that emits copies of one library item from a point and
// recycles them. Every view is made up front (maxParticles of them) and handed out from a
// first-in-first-out pool, so emitting never creates a view. It steps on the runtime's
// per-frame event with its own millisecond clock, not on the shared frame clock.
//
// Built (idle) -> started (emitting, paused or not) -> stopped (no emission; the live particles
// run out) -> finished (its children and itself removed from the tree). A finished system
// that is started again puts its views back and starts afresh.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/effect/Particle.h"
#include "app/effect/ParticleConfig.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Value.h"

namespace app::effect {

class ParticleSystem : public platform::Sprite {
 public:
  using ItemFactory = std::function<platform::DisplayObjectPtr()>;
  // The most views one system makes, whatever maxParticles says.
  static constexpr int POOL_LIMIT = 5000;

  // The item by its registered class (or symbol) name.
  explicit ParticleSystem(const std::string& itemClass, const platform::Value& settings = platform::Value::object());
  explicit ParticleSystem(ItemFactory itemClass, const platform::Value& settings = platform::Value::object());
  ~ParticleSystem() override;

  // Moves the emission point for later emissions.
  void emitter(const platform::Point& p);
  // A negative duration emits until stop, a positive one for that many milliseconds.
  void start(double duration = -1);
  // While true nothing is emitted and the system does not finish; live particles go on.
  void pause(bool flag);
  void stop(bool immediately = false);

  // True once started.
  bool isStarting = false;

  const ParticleConfig& config() const { return config_; }
  size_t liveCount() const { return particles.size(); }
  size_t poolCount() const { return pool.size(); }
  const std::vector<std::unique_ptr<Particle>>& live() const { return particles; }
  bool isStopped() const { return stopped_; }
  bool isPaused() const { return paused_; }
  bool isFinished() const { return finished_; }
  bool attached() const { return attached_; }
  double elapsed() const { return elapsed_; }

 private:
  void build(ItemFactory factory);
  void onEnterFrame(platform::Event& e);
  void step();
  void emitOne();
  void emit(int n);
  void attach();
  void detach();
  void finish();

  ParticleConfig config_;
  std::vector<platform::DisplayObjectPtr> views_;  // every view, in the order made
  std::deque<platform::DisplayObjectPtr> pool;
  std::vector<std::unique_ptr<Particle>> particles;
  int maxParticles_ = 0;
  int startParticles_ = 0;
  double timer_ = 0;
  double elapsed_ = 0;
  double duration_ = -1;
  int64_t stamp_ = 0;
  bool started_ = false;
  bool stopped_ = false;
  bool paused_ = false;
  bool finished_ = false;
  bool attached_ = false;
};

}  // namespace app::effect
