#pragma once
// Target-bound tweens driven by the frame clock. A tween moves named numbers of a
// platform::Object (getNumber/setNumber) from start to end values over a duration, after an
// optional delay, with an ease, callbacks, repeats and yoyo. The target is held weakly: a tween
// whose target has died is dropped without a word. The engine runs as the FrameLoop::Tweens
// phase, installed the first time a tween is made (or by Tweens::install()).
//
//   Tweens::to(view, 0.5, {{"x", 100}, {"alpha", 0}}, {.delay = 0.2, .onComplete = done});
//
// Rules: a tween counts from the moment it is made; a `to` tween reads its start values when it
// starts (at once, or when its delay has passed); `from` and `fromTo` write their start values
// at once; when a tween starts it takes its properties away from the other running tweens of the
// same target (unless `overwrite` is off), and a tween left with no properties is killed;
// stopping or killing a tween leaves the values where they stand; the end of a finite tween
// writes the exact end values. Callbacks run inside the frame phase, never inside the call
// that made the tween.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DisplayNumbers.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

// One property of a tween: an absolute value, or with `relative` an offset added to the start.
struct TweenProp {
  std::string name;
  double value = 0;
  bool relative = false;

  TweenProp() = default;
  template <class N>
    requires std::is_arithmetic_v<N>
  TweenProp(std::string_view n, N v, bool rel = false)
      : name(n), value(static_cast<double>(v)), relative(rel) {}
  // An offset from wherever the property stands when the tween starts.
  template <class N>
    requires std::is_arithmetic_v<N>
  static TweenProp by(std::string_view n, N delta) {
    return TweenProp(n, delta, true);
  }
};
using TweenProps = std::vector<TweenProp>;

struct TweenOptions {
  double delay = 0;  // seconds before the tween starts
  Ease ease{};       // quadratic out by default
  std::function<void()> onStart{};   // when the delay is over, before the first update
  std::function<void()> onUpdate{};  // after the values are written, every frame once started
  std::function<void()> onComplete{};  // once, after the final values; never for endless tweens
  int repeat = 0;                    // extra cycles; -1 repeats without end
  double repeatDelay = 0;            // seconds between cycles (the values rest at the cycle end)
  bool yoyo = false;                 // every other cycle runs backwards
  bool overwrite = true;             // take the properties away from older tweens of the target
};

// What a tween drives: any Object, given as a pointer, a reference or a shared pointer.
class TweenTarget {
 public:
  TweenTarget(Object* o) : obj_(o), life_(o ? o->lifeToken() : std::weak_ptr<void>()) {}
  TweenTarget(Object& o) : TweenTarget(&o) {}
  template <class T>
    requires std::is_base_of_v<Object, T>
  TweenTarget(const std::shared_ptr<T>& p) : TweenTarget(static_cast<Object*>(p.get())) {}

  // Null once the object has died.
  Object* get() const { return life_.expired() ? nullptr : obj_; }
  // The identity of the target, valid to compare even after it died.
  const Object* key() const { return obj_; }

 private:
  Object* obj_ = nullptr;
  std::weak_ptr<void> life_;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  // Stops the tween where it stands; no further callbacks.
  void kill();
  void pause();
  void resume();
  bool paused() const { return paused_; }
  // Not finished, not killed and its target still there (a tween in its delay is alive).
  bool alive() const { return !done_ && (!hasTarget_ || target_.get()); }
  // Past its delay and still running.
  bool active() const { return started_ && alive(); }
  // Position in the current cycle, 0 to 1 (before easing; backwards in a yoyo's return).
  double progress() const;
  // Position in the whole tween after its delay, 0 to 1 (the cycle's progress when endless).
  double totalProgress() const;
  double duration() const { return durationMs_ / 1000.0; }
  // The object driven (null for a delayed call, or once the target died).
  Object* target() const { return target_.get(); }
  // The target's address, kept after it died (for comparison only).
  const Object* key() const { return target_.key(); }
  // Whether the tween still drives the property.
  bool hasProperty(std::string_view name) const;

  // Made by Tweens; public for make_shared.
  struct Init;
  explicit Tween(Init&& init);

 private:
  friend class Tweens;
  friend class Timeline;
  struct Track {
    std::string name;
    double start = 0;
    double end = 0;  // an offset until the start is known, when relative
    bool haveStart = false;
    bool relative = false;
    NumberSlot slot{};  // a display object's property, found when the tween is made
    bool read(const Object& o, double& out) const;
    void write(Object& o, double v) const;
  };
  struct Position {
    bool finished = false;
    bool reversed = false;
    double p = 0;  // within the cycle, 0 to 1
  };

  // Advances to `now`; false when the tween has ended (or died) and must be dropped.
  bool step(double now);
  void begin();
  void writeAt(double ratio);
  // Removes the properties; true when that leaves a tween that had some with none.
  bool dropProperties(const std::vector<std::string_view>& names);
  // Milliseconds since the delay ended (negative during the delay).
  double activeMs() const;
  Position positionAt(double ms) const;

  TweenTarget target_;
  std::vector<Track> tracks_;
  TweenOptions opt_;
  double durationMs_ = 0;
  double createdMs_ = 0;
  double pausedAtMs_ = 0;
  bool paused_ = false;
  bool started_ = false;
  bool startCalled_ = false;
  bool done_ = false;
  bool killed_ = false;
  bool hasTarget_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// The engine. All functions are for the main thread.
class Tweens {
 public:
  static TweenPtr to(TweenTarget target, double seconds, TweenProps props, TweenOptions options = {});
  static TweenPtr from(TweenTarget target, double seconds, TweenProps props, TweenOptions options = {});
  static TweenPtr fromTo(TweenTarget target, double seconds, TweenProps fromProps, TweenProps toProps,
                         TweenOptions options = {});
  // Calls fn once after the given seconds of the frame clock.
  static TweenPtr delayedCall(double seconds, std::function<void()> fn);

  // Kills every tween of the target (or only those properties), values left where they stand.
  static void killTweensOf(TweenTarget target);
  static void killTweensOf(TweenTarget target, std::initializer_list<std::string_view> props);
  static void killTweensOf(TweenTarget target, const std::vector<std::string>& props);
  // Whether a tween of the target is alive (running or waiting for its delay).
  static bool isTweening(TweenTarget target);
  // Alive tweens of the target, oldest first.
  static std::vector<TweenPtr> tweensOf(TweenTarget target);

  // Installs the engine as the FrameLoop::Tweens phase (done by the first tween anyway).
  static void install();
  // Advances every tween to the clock's present time (what the frame phase does).
  static void tick();
  // Kills everything (tests, shutdown).
  static void killAll();
  // Alive tweens and delayed calls.
  static size_t count();

 private:
  friend class Tween;
  friend class Timeline;
  static TweenPtr add(Tween::Init&& init);
  // A starting tween takes its properties away from the other running tweens of its target.
  static void overwrite(const Tween& starting);
};

}  // namespace platform
