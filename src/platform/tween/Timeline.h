#pragma once
// A sequence of tweens and calls laid out on one time line that starts when it is made.
// Each entry goes after everything appended so far (moved by `offset` seconds, negative to
// overlap), or at the time set by at(). Entries are ordinary tweens: a `to` entry reads its
// start values when its turn comes, so a leg starts where the leg before it ended.
//
//   auto tl = Timeline::create();
//   tl->to(light, 0.3, {{"alpha", 1}}).to(light, 0.3, {{"alpha", 0}}).call(done);
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Timeline {
 public:
  static std::shared_ptr<Timeline> create();

  Timeline& to(TweenTarget target, double seconds, TweenProps props, TweenOptions options = {},
               double offset = 0);
  Timeline& from(TweenTarget target, double seconds, TweenProps props, TweenOptions options = {},
                 double offset = 0);
  Timeline& fromTo(TweenTarget target, double seconds, TweenProps fromProps, TweenProps toProps,
                   TweenOptions options = {}, double offset = 0);
  Timeline& call(std::function<void()> fn, double offset = 0);
  // The next entry starts at this many seconds from the start of the timeline.
  Timeline& at(double seconds);
  // Called once when every entry has finished (never when an entry repeats without end).
  Timeline& onComplete(std::function<void()> fn);

  void kill();
  void pause();
  void resume();
  bool paused() const { return paused_; }
  // Some entry or the completion is still to come.
  bool alive() const;
  // Seconds from the start to the end of the last entry (infinite with an endless entry).
  double duration() const { return endS_; }

  Timeline() = default;

 private:
  Timeline& append(Tween::Init&& init, double offset);
  void renewCompletion();

  std::vector<TweenPtr> entries_;
  TweenPtr completion_;
  std::function<void()> onComplete_;
  double startMs_ = 0;
  double pausedAtMs_ = 0;
  double cursorS_ = 0;
  double endS_ = 0;
  bool cursorSet_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace platform
