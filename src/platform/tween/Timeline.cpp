/*
 * Turns a chain of calls into ordinary engine tweens whose delays all count from one shared start
 * time, so the engine's tick plays the sequence and nothing here runs per frame. The builders fill
 * an Init and pass it to append, which works out the entry's place, hands it to Tweens::add and
 * moves the end of the line. Each append also replaces the completion call, and pause, resume and
 * kill are passed on to the entries and to that call.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/tween/TweenInit.h"

namespace platform {

namespace {

double seconds(double s) { return std::isfinite(s) && s > 0 ? s : 0; }

Tween::Init makeInit(Tween::Init::Kind kind, const TweenTarget& target, double secs, TweenOptions&& o) {
  Tween::Init init;
  init.kind = kind;
  init.target = target;
  init.hasTarget = kind != Tween::Init::Call;
  init.seconds = secs;
  init.options = std::move(o);
  return init;
}

}  // namespace

std::shared_ptr<Timeline> Timeline::create() {
  auto t = std::make_shared<Timeline>();
  t->startMs_ = Clock::instance().now();
  return t;
}

Timeline& Timeline::append(Tween::Init&& init, double offset) {
  if (killed_) return *this;
  // With endS_ 0.6, offset -0.1 and delay 0.2 the entry starts at 0.7. If it takes 0.3 seconds
  // with repeat 1 and repeatDelay 0.1, it lasts 0.3 * 2 + 0.1 = 0.7, so the line then ends at 1.4.
  // A begin before zero is clamped to zero.
  const double begin = std::max(0.0, (cursorSet_ ? cursorS_ : endS_) + (std::isfinite(offset) ? offset : 0));
  cursorSet_ = false;
  auto& o = init.options;
  const double start = begin + seconds(o.delay);
  const double length = o.repeat < 0 ? std::numeric_limits<double>::infinity()
                                     : seconds(init.seconds) * (o.repeat + 1) + seconds(o.repeatDelay) * o.repeat;
  // Every entry counts from the start of the timeline, however late it was appended.
  o.delay = start;
  // An entry whose start has already passed joins at the position it would have reached by now.
  init.createdMs = startMs_;
  auto t = Tweens::add(std::move(init));
  // The new entry takes the timeline's own pause time, so resume() shifts it by the same stretch
  // as the older entries.
  if (paused_ && t->alive()) {
    t->paused_ = true;
    t->pausedAtMs_ = pausedAtMs_;
  }
  entries_.push_back(t);
  endS_ = std::max(endS_, start + length);
  renewCompletion();
  return *this;
}

void Timeline::renewCompletion() {
  // The old call was set for the former end and would come too early once an entry extends the
  // line.
  if (completion_) completion_->kill();
  completion_.reset();
  if (!onComplete_ || killed_ || !std::isfinite(endS_)) return;
  // Made after every entry, so on the frame the last entry ends it runs after that entry.
  TweenOptions o;
  o.delay = endS_;
  o.overwrite = false;
  o.onComplete = onComplete_;
  auto init = makeInit(Tween::Init::Call, TweenTarget(static_cast<Object*>(nullptr)), 0, std::move(o));
  init.createdMs = startMs_;
  completion_ = Tweens::add(std::move(init));
  if (paused_) {
    completion_->paused_ = true;
    completion_->pausedAtMs_ = pausedAtMs_;
  }
}

Timeline& Timeline::to(TweenTarget target, double secs, TweenProps props, TweenOptions options, double offset) {
  auto init = makeInit(Tween::Init::To, target, secs, std::move(options));
  init.toProps = std::move(props);
  return append(std::move(init), offset);
}

Timeline& Timeline::from(TweenTarget target, double secs, TweenProps props, TweenOptions options, double offset) {
  auto init = makeInit(Tween::Init::From, target, secs, std::move(options));
  init.fromProps = std::move(props);
  return append(std::move(init), offset);
}

Timeline& Timeline::fromTo(TweenTarget target, double secs, TweenProps fromProps, TweenProps toProps,
                           TweenOptions options, double offset) {
  auto init = makeInit(Tween::Init::FromTo, target, secs, std::move(options));
  init.fromProps = std::move(fromProps);
  init.toProps = std::move(toProps);
  return append(std::move(init), offset);
}

Timeline& Timeline::call(std::function<void()> fn, double offset) {
  TweenOptions o;
  o.onComplete = std::move(fn);
  o.overwrite = false;
  return append(makeInit(Tween::Init::Call, TweenTarget(static_cast<Object*>(nullptr)), 0, std::move(o)), offset);
}

Timeline& Timeline::at(double secs) {
  cursorS_ = seconds(secs);
  // A flag marks the cursor as set, so at(0) differs from no at() at all; the next append clears
  // it.
  cursorSet_ = true;
  return *this;
}

Timeline& Timeline::onComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  renewCompletion();
  return *this;
}

void Timeline::kill() {
  killed_ = true;
  for (auto& t : entries_) t->kill();
  if (completion_) completion_->kill();
}

void Timeline::pause() {
  if (paused_ || killed_) return;
  paused_ = true;
  pausedAtMs_ = Clock::instance().now();
  for (auto& t : entries_) t->pause();
  if (completion_) completion_->pause();
}

void Timeline::resume() {
  if (!paused_) return;
  paused_ = false;
  // Entries appended later count from startMs_, so it has to move by the paused stretch just as
  // the existing ones do.
  startMs_ += Clock::instance().now() - pausedAtMs_;
  for (auto& t : entries_) t->resume();
  if (completion_) completion_->resume();
}

bool Timeline::alive() const {
  if (completion_ && completion_->alive()) return true;
  return std::any_of(entries_.begin(), entries_.end(), [](const TweenPtr& t) { return t->alive(); });
}

}  // namespace platform
