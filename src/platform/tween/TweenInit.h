#pragma once
// What the engine hands a new tween (inside the tween module only).
#include "platform/tween/Tween.h"

namespace platform {

struct Tween::Init {
  enum Kind { To, From, FromTo, Call };
  Kind kind = To;
  TweenTarget target{static_cast<Object*>(nullptr)};
  bool hasTarget = false;
  double seconds = 0;
  TweenProps fromProps;
  TweenProps toProps;
  TweenOptions options;
  // The clock time the tween counts from (now, or earlier for a timeline appended late).
  double createdMs = 0;
};

}  // namespace platform
