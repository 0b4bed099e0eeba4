/*
 * Moves, scales and fades one view from the milliseconds passed to tick. The constructor turns the
 * start and end values into rates per millisecond; tick then runs the life, next the fade, and at
 * last sets the over flag for the owner to read. Both the constructor and tick end in apply, which
 * writes alpha and scale to the view.
 */
#include "app/effect/Particle.h"

#include <algorithm>
#include <cmath>

#include "app/effect/ParticleConfig.h"
#include "platform/timeline/MovieClip.h"

namespace app::effect {

Particle::Particle(std::shared_ptr<platform::DisplayObject> view, double angle, double speed,
                   platform::Point gravity, int life, double startAlpha, double endAlpha, double startScale,
                   double endScale, int fadeTime, std::string minXT, std::string minYT, std::string maxXT,
                   std::string maxYT, bool keepFrame)
    : view_(std::move(view)),
      life_(life),
      alpha(startAlpha),
      scale_(startScale),
      endAlpha_(endAlpha),
      endScale_(endScale),
      fadeTime_(fadeTime),
      fadeLeft(fadeTime),
      minXText(std::move(minXT)),
      minYText(std::move(minYT)),
      maxXText(std::move(maxXT)),
      maxYText(std::move(maxYT)),
      minX(bound(minXText)),
      minY(bound(minYText)),
      maxX(bound(maxXText)),
      maxY(bound(maxYText)) {
  if (auto* clip = dynamic_cast<platform::MovieClip*>(view_.get())) {
    if (keepFrame) clip->stop();
    else clip->gotoAndStop(1);
  }
  // A life of 0 or less keeps both rates at 0 and avoids the division. Scale 1 to 0.5 over 1000 ms
  // gives -0.0005 per ms.
  if (life_ > 0) {
    scaleRate = (endScale - startScale) / life_;
    alphaRate = (endAlpha - startAlpha) / life_;
  }
  vx = speed * std::cos(angle);
  vy = speed * std::sin(angle);
  ax = gravity.x;
  ay = gravity.y;
  apply();
}

double Particle::bound(const std::string& text) { return ParticleConfig::numberFromText(text); }

void Particle::apply() {
  if (!view_) return;
  view_->setAlpha(alpha);
  view_->setScale(scale_);
}

void Particle::tick(int dt) {
  if (over || dt < 0) return;
  if (lived_ < life_) {
    // The last step of the life stops at its end, so alpha and scale land on their end values.
    const int step = std::min(dt, life_ - lived_);
    lived_ += step;
    if (lived_ >= life_) {
      scale_ = endScale_;
      alpha = endAlpha_;
    } else {
      scale_ += scaleRate * step;
      alpha += alphaRate * step;
    }
    fadeFrom = alpha;
    if (view_) {
      // Uses the velocity from before this step's acceleration: 100 units per second over 20 ms
      // moves 2 units.
      view_->setX(view_->x() + (vx * step / 1000));
      view_->setY(view_->y() + (vy * step / 1000));
    }
    vx += ax * step / 1000;
    vy += ay * step / 1000;
    if (view_) {
      // NaN bounds compare false: no bound.
      const double x = view_->x(), y = view_->y();
      // A bound ends the particle only while it moves outwards, so one that starts outside and
      // heads in lives on. It ends at once, without the fade.
      if ((x < minX && vx < 0) || (x > maxX && vx > 0) || (y < minY && vy < 0) || (y > maxY && vy > 0))
        over = true;
    }
  } else if (fadeLeft > 0) {
    // With a fade of 200 ms from alpha 0.5, 50 ms leave 0.5 * 150 / 200 = 0.375.
    fadeLeft -= dt;
    // Fades from the alpha the life ended with, not from full.
    alpha = fadeTime_ > 0 ? fadeFrom * std::max(0, fadeLeft) / fadeTime_ : 0;
  } else {
    over = true;
  }
  apply();
}

}  // namespace app::effect
