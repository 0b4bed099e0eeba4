/*
 * Emits particles from a fixed set of views and recycles them. build makes the views and fills the
 * pool; start sends out the first burst and subscribes to the per-frame event; each step then
 * emits, ticks the live particles and returns the views of ended ones to the pool. A view is thus
 * either in the pool or held by a live particle, while views_ keeps hold of them all so that a
 * finished system can start again. Once stopped and empty, step calls finish, which unsubscribes
 * and leaves the tree.
 */
#include "app/effect/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "app/Log.h"
#include "app/effect/IParticleView.h"
#include "platform/core/Clock.h"
#include "platform/timeline/ClassRegistry.h"

namespace app::effect {

// Spreads a value by up to half of `variance` either way.
static double vary(double variance) { return (0.5 - platform::random()) * variance; }

ParticleSystem::ParticleSystem(const std::string& itemClass, const platform::Value& settings)
    : config_(settings) {
  build([itemClass]() -> platform::DisplayObjectPtr { return platform::ClassRegistry::instance().create(itemClass); });
}

ParticleSystem::ParticleSystem(ItemFactory itemClass, const platform::Value& settings) : config_(settings) {
  build(std::move(itemClass));
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::build(ItemFactory factory) {
  double maxP = config_.number("maxParticles");
  // Negated so that NaN, which fails every comparison, becomes 0 as negative numbers do.
  if (!(maxP >= 0)) maxP = 0;
  if (maxP > POOL_LIMIT) {
    log(this, "maxParticles", maxP, "is more than", POOL_LIMIT, "views: capped");
    maxP = POOL_LIMIT;
  }
  maxParticles_ = static_cast<int>(maxP);
  config_.setNumber("maxParticles", maxParticles_);
  double startP = config_.number("startParticles");
  // The first burst must stay below the maximum, or the timed emission in step would have no room:
  // a maximum of 10 with a start of 10 gives 6.
  if (startP >= maxParticles_) {
    startP = std::trunc(maxParticles_ * 0.6);
    config_.setNumber("startParticles", startP);
  }
  startParticles_ = startP > 0 ? static_cast<int>(startP) : 0;

  mouseEnabled = false;
  mouseChildren = false;
  if (!factory) {
    log(this, "no item class: nothing to emit");
    return;
  }
  for (int i = 0; i < maxParticles_; ++i) {
    auto v = factory();
    if (!v) {
      log(this, "the item could not be made: nothing to emit");
      break;
    }
    v->setCacheAsBitmap(true);
    v->setVisible(false);
    v->mouseEnabled = false;
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(v.get())) c->mouseChildren = false;
    addChild(v);
    views_.push_back(v);
    pool.push_back(v);
  }
  if (views_.size() < static_cast<size_t>(maxParticles_)) {
    // All or nothing: the pool never holds fewer views than the system expects.
    for (auto& v : views_) removeChild(v.get());
    views_.clear();
    pool.clear();
  }
}

void ParticleSystem::emitter(const platform::Point& p) { config_.setPoint("emitter", p); }

void ParticleSystem::start(double duration) {
  if (finished_) {
    // Its views were taken off with it: they come back, idle, and it starts afresh.
    finished_ = false;
    // Clearing this lets the call run on into the full reset below instead of the early return.
    started_ = false;
    for (auto& v : views_) {
      v->setVisible(false);
      addChild(v);
    }
  }
  // On a system already started, the call only lifts a stop; elapsed time, live particles and the
  // earlier duration stay, and the new duration is not used.
  if (started_) {
    if (stopped_) {
      stopped_ = false;
      attach();
    }
    return;
  }
  started_ = true;
  stopped_ = false;
  timer_ = 0;
  // NaN would fail every test of the duration in step, so it is taken as endless.
  duration_ = std::isnan(duration) ? -1 : duration;
  elapsed_ = 0;
  isStarting = true;
  // Particles left from before go back to the pool first, so that the burst below can draw on
  // every view.
  for (auto& p : particles) {
    p->view()->setVisible(false);
    pool.push_back(p->view());
  }
  particles.clear();
  emit(startParticles_);
  stamp_ = platform::Clock::instance().timer();
  attach();
}

void ParticleSystem::pause(bool flag) { paused_ = flag; }

void ParticleSystem::stop(bool immediately) {
  if (finished_) return;
  stopped_ = true;
  if (immediately) finish();
}

void ParticleSystem::attach() {
  if (attached_) return;
  attached_ = true;
  // Stamped afresh so that time spent detached does not arrive as one large first step.
  stamp_ = platform::Clock::instance().timer();
  addEventListener(platform::Event::ENTER_FRAME, platform::EventListener(this, &ParticleSystem::onEnterFrame));
}

void ParticleSystem::detach() {
  if (!attached_) return;
  attached_ = false;
  removeEventListener(platform::Event::ENTER_FRAME, platform::EventListener(this, &ParticleSystem::onEnterFrame));
}

void ParticleSystem::finish() {
  // Removing itself may drop the last outside hold on it.
  auto keep = weak_from_this().lock();
  detach();
  // Views go back to the pool before the particles holding them are cleared. They also leave the
  // display list here, which is why a restart has to add them again.
  for (auto& p : particles) {
    p->view()->setVisible(false);
    pool.push_back(p->view());
  }
  particles.clear();
  removeChildren();
  finished_ = true;
  if (auto* p = parent()) p->removeChild(this);
}

void ParticleSystem::onEnterFrame(platform::Event&) {
  auto keep = weak_from_this().lock();
  step();
}

void ParticleSystem::emit(int n) {
  for (int i = 0; i < n; ++i) emitOne();
}

// Takes the view that has rested longest. With an empty pool it does nothing, so callers need not
// check.
void ParticleSystem::emitOne() {
  if (pool.empty()) return;
  auto view = pool.front();
  pool.pop_front();
  if (auto* r = dynamic_cast<IParticleView*>(view.get())) {
    try {
      r->reset();
    } catch (...) {
      // A view's own reset may fail; the particle goes out all the same.
    }
  }
  const auto& c = config_;
  // With a start scale of 1 and a variance of 0.4, the result lies between 0.8 and 1.2.
  const double s = c.number("startScale") + vary(c.number("startScaleVars"));
  // "" (or a text that is no number) keeps the start scale.
  const double endBase = ParticleConfig::numberFromText(c.text("endScale"));
  const double endS = std::isnan(endBase) ? s : endBase + vary(c.number("endScaleVars"));
  const auto at = c.point("emitter");
  const auto spread = c.point("emitterVariance");
  view->setX(at.x + vary(spread.x));
  view->setY(at.y + vary(spread.y));
  const double angle = (c.number("emitAngle") + vary(c.number("emitAngleVariance"))) * std::numbers::pi / 180;
  bool keepFrame = false;
  if (c.flag("randomFrame")) {
    if (auto* clip = dynamic_cast<platform::MovieClip*>(view.get())) {
      // Rounding can give 0, which is raised to 1 as frames count from 1: 10 frames and a random
      // 0.04 give 0.4, then 0, then 1.
      int f = static_cast<int>(std::round(clip->totalFrames() * platform::random()));
      clip->gotoAndStop(f < 1 ? 1 : f);
      keepFrame = true;
    }
  }
  view->setVisible(true);
  const int life = static_cast<int>(std::trunc(c.number("lifespan") + vary(c.number("lifespanVariance"))));
  particles.push_back(std::make_unique<Particle>(
      view, angle, c.number("speed"), c.point("gravity"), life, c.number("startAlpha"), c.number("endAlpha"), s,
      endS, static_cast<int>(c.number("fadeOut")), c.text("minX"), c.text("minY"), c.text("maxX"),
      c.text("maxY"), keepFrame));
}

void ParticleSystem::step() {
  const int64_t now = platform::Clock::instance().timer();
  const int dt = static_cast<int>(now > stamp_ ? now - stamp_ : 0);
  stamp_ = now;
  // Runs on during a pause too, so a pause uses up part of a positive duration.
  elapsed_ += dt;
  timer_ -= dt;
  if (duration_ > 0 && elapsed_ > duration_) stopped_ = true;
  if (!stopped_ && !paused_) {
    const int alive = static_cast<int>(particles.size());
    // Below the start count, the shortfall is made up at once whatever the timer says: a start
    // count of 6 with 4 alive emits 2. From there up to the maximum, at most one is added per
    // frame, when the interval has run out.
    if (alive < startParticles_) {
      emit(startParticles_ - alive);
    } else if (timer_ <= 0 && (duration_ < 0 || elapsed_ < duration_) && alive < maxParticles_) {
      emitOne();
      timer_ = config_.number("createInterval") + vary(config_.number("createVars"));
    }
  }
  // Runs backwards so that an erase shifts only particles already ticked. Those emitted just above
  // are ticked in this same pass.
  for (size_t i = particles.size(); i-- > 0;) {
    auto& p = particles[i];
    p->tick(dt);
    if (p->isOver()) {
      // A copy of the pointer, since the erase destroys the particle that p refers to.
      auto view = p->view();
      view->setVisible(false);
      particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
      pool.push_back(std::move(view));
    }
  }
  if (paused_) return;
  if (particles.empty() && stopped_) finish();
}

}  // namespace app::effect
