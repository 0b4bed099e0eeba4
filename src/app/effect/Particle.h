#pragma once
// One live particle: a view moving under a start velocity and a constant acceleration, its
// alpha and scale changing evenly over its life, then an optional fade to transparent.
// Speeds are units per second, times whole milliseconds.
#include <memory>
#include <string>

#include "platform/core/DisplayObject.h"
#include "platform/core/Geom.h"

namespace app::effect {

class Particle {
 public:
  // A timeline-clip view is stopped on frame 1, or where it stands with keepFrame (a frame
  // chosen by the system). Bounds are texts, "" for none.
  Particle(std::shared_ptr<platform::DisplayObject> view, double angle, double speed, platform::Point gravity,
           int life, double startAlpha, double endAlpha, double startScale, double endScale, int fadeTime,
           std::string minX, std::string minY, std::string maxX, std::string maxY, bool keepFrame = false);

  void tick(int dt);
  bool isOver() const { return over; }

  const std::shared_ptr<platform::DisplayObject>& view() const { return view_; }
  int life() const { return life_; }
  int lived() const { return lived_; }
  double scale() const { return scale_; }
  double speedX() const { return vx; }
  double speedY() const { return vy; }

 private:
  // NaN for "" or a text that is not a number: no bound.
  static double bound(const std::string& text);
  void apply();

  std::shared_ptr<platform::DisplayObject> view_;
  double vx = 0, vy = 0, ax = 0, ay = 0;
  int life_ = 0;
  int lived_ = 0;
  double alpha = 1, alphaRate = 0;
  double scale_ = 1, scaleRate = 0;
  double endAlpha_ = 1, endScale_ = 1;
  int fadeTime_ = 0, fadeLeft = 0;
  double fadeFrom = 1;  // the alpha the life ended with
  std::string minXText, minYText, maxXText, maxYText;
  double minX, minY, maxX, maxY;
  bool over = false;
};

}  // namespace app::effect
