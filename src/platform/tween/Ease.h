#pragma once
// Easing curves: progress t in [0, 1] to an eased ratio (0 at t = 0, 1 at t = 1, and in
// between possibly outside [0, 1] for back and elastic). The curves are Robert Penner's
// equations with begin 0, change 1 and duration 1.
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

class Ease {
 public:
  using Fn = std::function<double(double)>;

  // The default ease: quadratic out.
  Ease();
  // Any curve of the same shape (a lambda, a function).
  Ease(Fn fn) : fn_(std::move(fn)) {}
  template <class F>
    requires std::is_invocable_r_v<double, F, double> && (!std::is_same_v<std::decay_t<F>, Ease>) &&
             (!std::is_same_v<std::decay_t<F>, Fn>)
  Ease(F f) : fn_(std::move(f)) {}

  double operator()(double t) const { return fn_ ? fn_(t) : t; }

  static constexpr double BACK_OVERSHOOT = 1.70158;

  static Ease linear();
  static Ease quadIn();
  static Ease quadOut();
  static Ease quadInOut();
  static Ease cubicIn();
  static Ease cubicOut();
  static Ease cubicInOut();
  static Ease quartIn();
  static Ease quartOut();
  static Ease quartInOut();
  static Ease quintIn();
  static Ease quintOut();
  static Ease quintInOut();
  static Ease sineIn();
  static Ease sineOut();
  static Ease sineInOut();
  static Ease expoIn();
  static Ease expoOut();
  static Ease expoInOut();
  static Ease circIn();
  static Ease circOut();
  static Ease circInOut();
  // Overshoot 1.70158 gives about 10 % past the end.
  static Ease backIn(double overshoot = BACK_OVERSHOOT);
  static Ease backOut(double overshoot = BACK_OVERSHOOT);
  static Ease backInOut(double overshoot = BACK_OVERSHOOT);
  // Amplitude below 1 counts as 1; period is a fraction of the duration (0 means the default).
  static Ease elasticIn(double amplitude = 1, double period = 0.3);
  static Ease elasticOut(double amplitude = 1, double period = 0.3);
  static Ease elasticInOut(double amplitude = 1, double period = 0.45);
  static Ease bounceIn();
  static Ease bounceOut();
  static Ease bounceInOut();

 private:
  Fn fn_;
};

}  // namespace platform
