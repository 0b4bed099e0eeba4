// The engine behind Tweens: one list of tweens in the order they were made, stepped once a frame.
#include <algorithm>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenInit.h"

namespace platform {

namespace {

struct Engine {
  // Only grows while a tick runs (finished tweens are swept afterwards), so the tick can walk it
  // by index while callbacks add tweens.
  std::vector<TweenPtr> list;
  // The same tweens by target address, oldest first, so that starts and kills stay cheap.
  std::unordered_map<const Object*, std::vector<Tween*>> byTarget;
  bool ticking = false;
  bool installed = false;
};

Engine& engine() {
  static Engine& e = *new Engine;
  return e;
}

void sweep() {
  auto& e = engine();
  if (e.ticking) return;
  std::erase_if(e.list, [&](const TweenPtr& t) {
    if (t->alive()) return false;
    auto it = e.byTarget.find(t->key());
    if (it != e.byTarget.end()) {
      std::erase(it->second, t.get());
      if (it->second.empty()) e.byTarget.erase(it);
    }
    return true;
  });
}

// Alive tweens of a live target, oldest first.
template <class F>
void forEachOf(const Object* target, F&& f) {
  if (!target) return;
  auto& e = engine();
  auto it = e.byTarget.find(target);
  if (it == e.byTarget.end()) return;
  // Callers only kill or drop properties here, which leaves the index as it is until a sweep.
  for (Tween* t : it->second)
    // A dead tween's old target may share the address of a new object.
    if (t->alive() && t->target() == target) f(*t);
}

Tween::Init makeInit(Tween::Init::Kind kind, const TweenTarget& target, double seconds,
                     TweenOptions&& options) {
  Tween::Init init;
  init.kind = kind;
  init.target = target;
  init.hasTarget = kind != Tween::Init::Call;
  init.seconds = seconds;
  init.options = std::move(options);
  init.createdMs = Clock::instance().now();
  return init;
}

}  // namespace

TweenPtr Tweens::add(Tween::Init&& init) {
  if (!engine().installed) install();
  if (init.hasTarget && !init.target.get()) {
    trace("tween: the target is missing");
    auto dead = std::make_shared<Tween>(std::move(init));
    dead->kill();
    return dead;
  }
  auto t = std::make_shared<Tween>(std::move(init));
  // A tween without delay starts now, so the start values are those of this moment and an older
  // tween of the same property stops writing it this very frame.
  if (t->opt_.delay <= 0 && Clock::instance().now() >= t->createdMs_) t->begin();
  engine().list.push_back(t);
  if (t->key()) engine().byTarget[t->key()].push_back(t.get());
  return t;
}

TweenPtr Tweens::to(TweenTarget target, double seconds, TweenProps props, TweenOptions options) {
  auto init = makeInit(Tween::Init::To, target, seconds, std::move(options));
  init.toProps = std::move(props);
  return add(std::move(init));
}

TweenPtr Tweens::from(TweenTarget target, double seconds, TweenProps props, TweenOptions options) {
  auto init = makeInit(Tween::Init::From, target, seconds, std::move(options));
  init.fromProps = std::move(props);
  return add(std::move(init));
}

TweenPtr Tweens::fromTo(TweenTarget target, double seconds, TweenProps fromProps, TweenProps toProps,
                        TweenOptions options) {
  auto init = makeInit(Tween::Init::FromTo, target, seconds, std::move(options));
  init.fromProps = std::move(fromProps);
  init.toProps = std::move(toProps);
  return add(std::move(init));
}

TweenPtr Tweens::delayedCall(double seconds, std::function<void()> fn) {
  TweenOptions o;
  o.delay = seconds;
  o.onComplete = std::move(fn);
  o.overwrite = false;
  return add(makeInit(Tween::Init::Call, TweenTarget(static_cast<Object*>(nullptr)), 0, std::move(o)));
}

void Tweens::overwrite(const Tween& starting) {
  if (starting.tracks_.empty()) return;
  std::vector<std::string_view> names;
  for (auto& tr : starting.tracks_) names.push_back(tr.name);
  forEachOf(starting.target(), [&](Tween& t) {
    if (&t != &starting && t.started_ && t.dropProperties(names)) t.kill();
  });
}

void Tweens::killTweensOf(TweenTarget target) {
  forEachOf(target.get(), [](Tween& t) { t.kill(); });
  sweep();
}

void Tweens::killTweensOf(TweenTarget target, const std::vector<std::string>& props) {
  std::vector<std::string_view> names(props.begin(), props.end());
  forEachOf(target.get(), [&](Tween& t) {
    if (t.dropProperties(names)) t.kill();
  });
  sweep();
}

void Tweens::killTweensOf(TweenTarget target, std::initializer_list<std::string_view> props) {
  std::vector<std::string> names(props.begin(), props.end());
  killTweensOf(target, names);
}

bool Tweens::isTweening(TweenTarget target) {
  bool any = false;
  forEachOf(target.get(), [&](Tween&) { any = true; });
  return any;
}

std::vector<TweenPtr> Tweens::tweensOf(TweenTarget target) {
  std::vector<TweenPtr> out;
  forEachOf(target.get(), [&](Tween& t) { out.push_back(t.shared_from_this()); });
  return out;
}

void Tweens::install() {
  engine().installed = true;
  FrameLoop::instance().setPhase(FrameLoop::Tweens, [] { Tweens::tick(); });
}

void Tweens::tick() {
  auto& e = engine();
  if (e.ticking) return;
  e.ticking = true;
  const double now = Clock::instance().now();
  // Tweens made by callbacks during this tick wait for the next one.
  const size_t n = e.list.size();
  for (size_t i = 0; i < n; ++i) {
    TweenPtr t = e.list[i];  // held, in case a callback drops the last other reference
    t->step(now);
  }
  e.ticking = false;
  sweep();
}

void Tweens::killAll() {
  for (auto& t : engine().list) t->kill();
  sweep();
}

size_t Tweens::count() {
  auto& l = engine().list;
  return static_cast<size_t>(std::count_if(l.begin(), l.end(), [](const TweenPtr& t) { return t->alive(); }));
}

}  // namespace platform
