#pragma once
// The spoken idle hint: after `times` ms without a press or a move on the stage it plays its
// sound (queued behind a queued effect that still plays), then counts down again. Idle after
// registerHint, counting after restart and after each completed hint, idle after pause or clear.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Payload.h"
#include "platform/core/Callback.h"
#include "platform/core/Stage.h"

namespace app::hint {

class SoundHintController : public platform::Object {
 public:
  static constexpr double DEFAULT_DELAY = 5000;
  static std::shared_ptr<SoundHintController> getInstance();
  ~SoundHintController() override;

  // Presses and moves on the stage restart the idle stretch. The root calls this before the
  // pointer adapter is set up, so they are heard under the mouse names.
  void init(platform::Stage* stage);
  // Restarts the idle stretch (the root calls it on every activate).
  void reactive();
  // Stores the hint and its idle time, stops a running countdown and restarts the idle
  // stretch; nothing plays until restart. (The documents call this "register", a word C++
  // keeps for itself.)
  void registerHint(const std::string& soundId, platform::Callback<> onStart, platform::Callback<> onComplete,
                    double delay = DEFAULT_DELAY);
  // The same with callbacks as member functions of thisObj (either may be null).
  template <class T>
  void registerHint(const std::string& id, void (T::*startFn)(), void (T::*completeFn)(), T* thisObj,
                    double delay = DEFAULT_DELAY) {
    registerHint(id, bind(thisObj, startFn), bind(thisObj, completeFn), delay);
  }
  void restart();
  void pause();
  // Stops the hint's sound, stops the countdown and forgets the callbacks.
  void clear();

  bool counting() const { return counting_; }

  std::string soundId;
  double times = DEFAULT_DELAY;
  int64_t lastActive = 0;

 private:
  template <class T>
  static platform::Callback<> bind(T* obj, void (T::*fn)()) {
    return obj && fn ? platform::Callback<>(obj, fn) : platform::Callback<>();
  }
  void onPointer(platform::Event& e);
  void onTick(Payload& p);
  void stopCountdown();
  void play();

  platform::Callback<> onStart, onComplete;
  bool counting_ = false;
  // Bumped by registerHint, pause and clear: a hint that completes after them does not count
  // down again (and a re-registered hint's callbacks are not the ones it played with).
  uint64_t generation_ = 0;
  uint64_t clears_ = 0;
  uint64_t playedFrame_ = UINT64_MAX;
  platform::Stage* stage_ = nullptr;
  std::weak_ptr<void> stageLife_;
  std::string downName_, moveName_;
};

}  // namespace app::hint
