/*
 * Runs one tween, from reading its start values to its completion call. The constructor turns the
 * requested properties into tracks, and step() moves them on from the clock reading it is given,
 * returning false once the tween needs no more steps. Position is worked out afresh from the
 * elapsed time, not added up step by step, so uneven or skipped steps do not drift. Pausing works
 * by moving the creation time forward on resume.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenInit.h"

namespace platform {

namespace {

// Seconds from callers to milliseconds; nonsense (NaN, negative) counts as none.
double toMs(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds * 1000 : 0; }

// Clock readings are sums of fractional milliseconds; whole microseconds keep a tween that was
// given exactly its duration from stopping a hair short of its end.
double snapMs(double ms) { return std::round(ms * 1000) / 1000; }

}  // namespace

Tween::Tween(Init&& init)
    : target_(init.target),
      opt_(std::move(init.options)),
      durationMs_(toMs(init.seconds)),
      createdMs_(init.createdMs),
      hasTarget_(init.hasTarget) {
  // Stays in seconds; the round trip through toMs only turns negative, infinite or NaN values into
  // 0.
  opt_.delay = toMs(opt_.delay) / 1000;
  opt_.repeatDelay = toMs(opt_.repeatDelay) / 1000;
  // -1 means without end, and anything lower counts as the same.
  if (opt_.repeat < -1) opt_.repeat = -1;
  Object* obj = target_.get();
  auto findFrom = [&](const std::string& name) -> const TweenProp* {
    for (auto& p : init.fromProps)
      if (p.name == name) return &p;
    return nullptr;
  };
  auto current = [&](const std::string& name, double& out) {
    if (obj && obj->getNumber(name, out)) return true;
    trace("tween: no number \"" + name + "\" on " + (obj ? obj->qualifiedName() : "a dead target"));
    return false;
  };
  switch (init.kind) {
    case Init::To:
      // The 0 is a placeholder: begin() reads the real start. Until then a relative end holds only
      // the change.
      for (auto& p : init.toProps) tracks_.push_back({p.name, 0, p.value, false, p.relative});
      break;
    case Init::From:
      // The present values become the ends; the given ones are written at once.
      for (auto& p : init.fromProps) {
        double now = 0;
        // A property that cannot be read is left out; the others still run.
        if (!current(p.name, now)) continue;
        // With x at 100 and a relative -20, the track runs from 80 to 100.
        tracks_.push_back({p.name, p.relative ? now + p.value : p.value, now, true, false});
      }
      break;
    case Init::FromTo:
      for (auto& p : init.toProps) {
        Track t{p.name, 0, p.value, false, p.relative};
        // A property without a given start gets it in begin(), as in a `to` tween. Start values
        // with no matching end are ignored.
        if (const TweenProp* f = findFrom(p.name)) {
          double now = 0;
          if (!current(p.name, now)) continue;
          t.start = f->relative ? now + f->value : f->value;
          t.haveStart = true;
        }
        tracks_.push_back(t);
      }
      break;
    case Init::Call:
      break;
  }
  if (obj)
    for (auto& t : tracks_) {
      // The name is looked up once, here, not at every step.
      if (dynamic_cast<DisplayObject*>(obj)) t.slot = displayNumber(t.name);
      // Given starts are written now, even when the tween has a delay.
      if (t.haveStart) t.write(*obj, t.start);
    }
}

// Only a display object's tracks hold a slot.
bool Tween::Track::read(const Object& o, double& out) const {
  if (!slot) return o.getNumber(name, out);
  out = slot.get(static_cast<const DisplayObject&>(o));
  return true;
}

void Tween::Track::write(Object& o, double v) const {
  if (slot) slot.set(static_cast<DisplayObject&>(o), v);
  else o.setNumber(name, v);
}

void Tween::kill() {
  // done_ stops further steps; killed_ also lets step() tell a kill made inside onUpdate from a
  // normal finish, and so leave out onComplete.
  killed_ = true;
  done_ = true;
}

void Tween::pause() {
  // A second pause must not move pausedAtMs_, or resume() would leave out part of the paused time.
  if (paused_ || done_) return;
  paused_ = true;
  pausedAtMs_ = Clock::instance().now();
}

void Tween::resume() {
  if (!paused_) return;
  paused_ = false;
  // The paused stretch does not count.
  createdMs_ += Clock::instance().now() - pausedAtMs_;
}

double Tween::activeMs() const {
  const double now = paused_ ? pausedAtMs_ : Clock::instance().now();
  // Negative while the delay is still running.
  return snapMs(now - createdMs_ - opt_.delay * 1000);
}

Tween::Position Tween::positionAt(double ms) const {
  Position pos;
  if (ms < 0) return pos;
  const double rd = opt_.repeatDelay * 1000;
  const double cycleMs = durationMs_ + rd;
  if (opt_.repeat >= 0) {
    // The gap lies between runs, not after the last: 300 ms with a 100 ms gap and repeat 2 lasts 3
    // * 300 + 2 * 100 = 1100 ms.
    const double total = durationMs_ * (opt_.repeat + 1) + rd * opt_.repeat;
    if (ms >= total) {
      pos.finished = true;
      // An odd repeat count makes an even number of runs, so a yoyo tween ends back at its start.
      pos.reversed = opt_.yoyo && opt_.repeat % 2 == 1;
      pos.p = pos.reversed ? 0 : 1;
      return pos;
    }
  }
  // Also keeps the division below from having a zero divisor.
  if (cycleMs <= 0) {
    // An endless tween of no length rests at its end.
    pos.p = 1;
    return pos;
  }
  const double cycle = std::floor(ms / cycleMs);
  const double within = ms - cycle * cycleMs;
  // During the gap the run rests at its end. With the same 300 and 100 ms, 450 ms is cycle 1, 50
  // ms in: p is 1/6, or 5/6 when yoyo reverses it. A zero duration takes the first branch, so it
  // never divides.
  const double p = within >= durationMs_ ? 1 : within / durationMs_;
  pos.reversed = opt_.yoyo && std::fmod(cycle, 2) == 1;
  pos.p = pos.reversed ? 1 - p : p;
  return pos;
}

double Tween::progress() const {
  // A tween killed before it began reports 0, however much time has passed.
  if (done_ && !started_) return 0;
  return positionAt(activeMs()).p;
}

double Tween::totalProgress() const {
  const double ms = activeMs();
  if (ms <= 0) return 0;
  // An endless tween has no total, so the progress of the current run stands in.
  if (opt_.repeat < 0) return progress();
  const double rd = opt_.repeatDelay * 1000;
  const double total = durationMs_ * (opt_.repeat + 1) + rd * opt_.repeat;
  return total <= 0 || ms >= total ? 1 : ms / total;
}

bool Tween::hasProperty(std::string_view name) const {
  return std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.name == name; });
}

bool Tween::dropProperties(const std::vector<std::string_view>& names) {
  // True means this call removed the last track; a tween that had none, such as a plain call,
  // answers false.
  if (tracks_.empty()) return false;
  std::erase_if(tracks_, [&](const Track& t) {
    return std::find(names.begin(), names.end(), std::string_view(t.name)) != names.end();
  });
  return tracks_.empty();
}

void Tween::begin() {
  started_ = true;
  if (!hasTarget_) return;
  Object* obj = target_.get();
  if (!obj) return;
  std::erase_if(tracks_, [&](Track& t) {
    if (t.haveStart) return false;
    if (!t.read(*obj, t.start)) {
      trace("tween: no number \"" + t.name + "\" on " + obj->qualifiedName());
      return true;
    }
    t.haveStart = true;
    // The change becomes an absolute end: start 40 and change 10 give 50. Clearing the flag keeps
    // it from being added again.
    if (t.relative) t.end += t.start;
    t.relative = false;
    return false;
  });
  // Comes after the starts are read and unreadable tracks are gone.
  if (opt_.overwrite) Tweens::overwrite(*this);
}

void Tween::writeAt(double ratio) {
  Object* obj = target_.get();
  if (!obj) return;
  for (auto& t : tracks_) {
    // The ends are written exactly, not as start + change.
    double v = ratio == 1 ? t.end : ratio == 0 ? t.start : t.start + (t.end - t.start) * ratio;
    t.write(*obj, v);
  }
}

bool Tween::step(double now) {
  if (done_) return false;
  if (hasTarget_ && !target_.get()) {
    // A target that has died ends the tween without onUpdate or onComplete, even while paused.
    done_ = true;
    return false;
  }
  if (paused_) return true;
  const double ms = snapMs(now - createdMs_ - opt_.delay * 1000);
  if (ms < 0) return true;
  if (!started_) begin();
  // begin() may call out through overwrite, so the state is checked again before onStart.
  if (done_) return false;
  if (!startCalled_) {
    startCalled_ = true;
    if (opt_.onStart) opt_.onStart();
    // onStart may kill this tween or destroy its target, and nothing may be written after that.
    if (done_ || (hasTarget_ && !target_.get())) {
      done_ = true;
      return false;
    }
  }
  const Position pos = positionAt(ms);
  // The curve is not asked at the ends, so the last write lands exactly on the end value whatever
  // the curve returns there.
  const double ratio = pos.p <= 0 ? 0 : pos.p >= 1 ? 1 : opt_.ease(pos.p);
  writeAt(ratio);
  // A finished tween is no longer tweening when its last update and completion run.
  if (pos.finished) done_ = true;
  // The tick holds this tween, so it outlives its own callbacks.
  if (opt_.onUpdate) opt_.onUpdate();
  if (!pos.finished || killed_) return !done_;
  if (opt_.onComplete) {
    // Moved to a local first, so what the callback captured is released when this step returns.
    auto fn = std::move(opt_.onComplete);
    fn();
  }
  return false;
}

}  // namespace platform
