/*
 * Makes easing curves as Ease objects, each wrapping a function from progress t, 0 to 1, to eased
 * progress that starts at 0 and ends at 1. The in forms start slowly, the out forms are their
 * mirror image, 1 - in(1 - t), and the in-out forms squeeze one of each into half the time and
 * half the height, meeting at 0.5. Bounce and elastic share the helpers at the top. Parameters are
 * captured by value, so an Ease does not depend on the arguments that made it.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2 * std::numbers::pi;

// Four parabolas that meet at height 1. Since 7.5625 is 2.75 squared, the first reaches 1 at t = 1
// / 2.75; the others dip to 0.75, 0.9375 and 0.984375 at their middles and return to 1 at their
// edges. Changing one constant alone breaks a join.
double bounceOutAt(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

// Penner's elastic with change 1: an amplitude below the change is raised to it, and the
// phase shift makes the wave pass through the end value.
struct Elastic {
  double a;
  double p;
  double s;
  Elastic(double amplitude, double period, double defaultPeriod) {
    p = period > 0 ? period : defaultPeriod;
    // Written as a negation so that NaN also takes this branch. asin(1 / a) needs a >= 1, and at a
    // = 1 it is a quarter turn, which gives p / 4.
    if (!(amplitude >= 1)) {
      a = 1;
      s = p / 4;
    } else {
      a = amplitude;
      s = p / TWO_PI * std::asin(1 / a);
    }
  }
  // The decaying wave a * 2^(10 u) * sin((u - s) * 2pi / p) for u = t - 1 <= 0.
  double wave(double u) const { return a * std::pow(2, 10 * u) * std::sin((u - s) * TWO_PI / p); }
};

}  // namespace

// An Ease made without arguments slows toward its end: at t = 0.5 it is already at 0.75.
Ease::Ease() : Ease(quadOut()) {}

Ease Ease::linear() {
  return Ease([](double t) { return t; });
}

Ease Ease::quadIn() {
  return Ease([](double t) { return t * t; });
}
Ease Ease::quadOut() {
  return Ease([](double t) { return -t * (t - 2); });
}
// At t = 0.75 the doubled time 1.5 shifts to 0.5, giving -0.5 * (0.5 * -1.5 - 1) = 0.875.
Ease Ease::quadInOut() {
  return Ease([](double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
  });
}

Ease Ease::cubicIn() {
  return Ease([](double t) { return t * t * t; });
}
Ease Ease::cubicOut() {
  return Ease([](double t) {
    t -= 1;
    return t * t * t + 1;
  });
}
Ease Ease::cubicInOut() {
  return Ease([](double t) {
    // The second half shifts by 2, so t runs from -1 to 0 and the cube rises from -1 to 0. At 0.75
    // that is 0.5 * (-0.125 + 2) = 0.9375.
    t *= 2;
    if (t < 1) return 0.5 * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t + 2);
  });
}

Ease Ease::quartIn() {
  return Ease([](double t) { return t * t * t * t; });
}
Ease Ease::quartOut() {
  return Ease([](double t) {
    t -= 1;
    // An even power is positive for negative t, so the sign is flipped here; the odd powers in
    // cubicOut and quintOut need no flip.
    return -(t * t * t * t - 1);
  });
}
Ease Ease::quartInOut() {
  return Ease([](double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t;
    t -= 2;
    return -0.5 * (t * t * t * t - 2);
  });
}

Ease Ease::quintIn() {
  return Ease([](double t) { return t * t * t * t * t; });
}
Ease Ease::quintOut() {
  return Ease([](double t) {
    t -= 1;
    return t * t * t * t * t + 1;
  });
}
Ease Ease::quintInOut() {
  return Ease([](double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
  });
}

Ease Ease::sineIn() {
  return Ease([](double t) { return 1 - std::cos(t * PI / 2); });
}
Ease Ease::sineOut() {
  return Ease([](double t) { return std::sin(t * PI / 2); });
}
Ease Ease::sineInOut() {
  return Ease([](double t) { return -0.5 * (std::cos(PI * t) - 1); });
}

// The exponential curves are pinned at their ends, as in the published equations.
Ease Ease::expoIn() {
  // At t = 0 the power alone would give 2^-10, about 0.001, so the start is set to 0. The end
  // needs no pin, as 2^0 is 1.
  return Ease([](double t) { return t <= 0 ? 0.0 : std::pow(2, 10 * (t - 1)); });
}
Ease Ease::expoOut() {
  return Ease([](double t) { return t >= 1 ? 1.0 : 1 - std::pow(2, -10 * t); });
}
Ease Ease::expoInOut() {
  return Ease([](double t) {
    if (t <= 0) return 0.0;
    if (t >= 1) return 1.0;
    t *= 2;
    if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
  });
}

// Follows a quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Here t must not pass 1, where the root
// would be of a negative number.
Ease Ease::circIn() {
  return Ease([](double t) { return -(std::sqrt(1 - t * t) - 1); });
}
Ease Ease::circOut() {
  return Ease([](double t) {
    t -= 1;
    return std::sqrt(1 - t * t);
  });
}
Ease Ease::circInOut() {
  return Ease([](double t) {
    t *= 2;
    if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
    t -= 2;
    return 0.5 * (std::sqrt(1 - t * t) + 1);
  });
}

// The curve goes below 0 while t < s / (s + 1). With s = 1, t = 0.25 gives 0.0625 * -0.5 =
// -0.03125; with s = 0 it is plain cubicIn.
Ease Ease::backIn(double s) {
  return Ease([s](double t) { return t * t * ((s + 1) * t - s); });
}
Ease Ease::backOut(double s) {
  return Ease([s](double t) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
  });
}
Ease Ease::backInOut(double overshoot) {
  // Each half is drawn at half height, which would also halve the overshoot. The larger s makes up
  // for it: for an overshoot of 1.7, backIn and this curve both dip about 0.1 below the start.
  const double s = overshoot * 1.525;
  return Ease([s](double t) {
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
  });
}

Ease Ease::elasticIn(double amplitude, double period) {
  const Elastic e(amplitude, period, 0.3);
  return Ease([e](double t) {
    // The wave has not fully died out at the far end: with amplitude 1 and period 0.3 it would
    // give about -0.0005 at t = 0, so both ends are fixed.
    if (t <= 0) return 0.0;
    if (t >= 1) return 1.0;
    return -e.wave(t - 1);
  });
}
Ease Ease::elasticOut(double amplitude, double period) {
  const Elastic e(amplitude, period, 0.3);
  return Ease([e](double t) {
    if (t <= 0) return 0.0;
    if (t >= 1) return 1.0;
    // Penner's out form a * 2^(-10t) * sin((t - s) 2pi / p) + 1 is the in wave mirrored.
    return e.a * std::pow(2, -10 * t) * std::sin((t - e.s) * TWO_PI / e.p) + 1;
  });
}
Ease Ease::elasticInOut(double amplitude, double period) {
  // The period is measured on the doubled time of each half, as in the published form.
  const Elastic e(amplitude, period, 0.45);
  return Ease([e](double t) {
    if (t <= 0) return 0.0;
    if (t >= 1) return 1.0;
    // Time now runs from -1 to 1. At 0 the sine term is -1 / a, so both branches meet at 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5 * e.wave(t);
    return e.a * std::pow(2, -10 * t) * std::sin((t - e.s) * TWO_PI / e.p) * 0.5 + 1;
  });
}

Ease Ease::bounceIn() {
  return Ease([](double t) { return 1 - bounceOutAt(1 - t); });
}
Ease Ease::bounceOut() {
  return Ease([](double t) { return bounceOutAt(t); });
}
Ease Ease::bounceInOut() {
  // Each half runs the whole bounce in half the time. At t = 0.25, bounceOutAt(0.5) is 0.765625,
  // so the result is 0.1171875.
  return Ease([](double t) {
    if (t < 0.5) return (1 - bounceOutAt(1 - t * 2)) * 0.5;
    return bounceOutAt(t * 2 - 1) * 0.5 + 0.5;
  });
}

}  // namespace platform
