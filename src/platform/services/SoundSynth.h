#pragma once
// Stand-in sounds made from small recipes (a resolved recipe: no "base" left), so that each
// sound id is heard as something distinct and has a known length.
//
//   tone      {"freq": 660, "ms": 200, "wave": "sine|square|triangle|saw"}
//   chirp     {"from": 400, "to": 1200, "ms": 300, "wave": ...}
//   noise     {"ms": 250, "lowpass": 2000, "decay": 3}  a burst (decay 0 holds steady)
//   tune      {"beat": 200, "notes": "C5 E5 G5:2 -"}   note names with octave, ":beats",
//             "-" a rest; "notes" may be a list of voices that sound together
//   sequence  {"parts": [recipe, ...]}                  one after another
//   mix       {"layers": [recipe, ...]}                 together, as long as the longest
// Every kind takes "volume" (0..1), "attack" and "release" (ms), "repeat" (times) and
// "vibrato" ([rate Hz, depth as a fraction of the pitch]).
// A sound is made whole when first played, so a recipe is held to what music and effects
// need: at most MAX_LENGTH_MS long, MAX_VOICES voices a tune, MAX_LAYERS recipes inside it,
// and MAX_WORK_MS of sound to make in all (each voice and layer counted); past any of them it
// is broken like any other.
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

class SoundSynth {
 public:
  static constexpr double MAX_LENGTH_MS = 3 * 60 * 1000;
  static constexpr size_t MAX_VOICES = 16;
  static constexpr size_t MAX_LAYERS = 256;
  static constexpr double MAX_WORK_MS = 5 * 60 * 1000;
  // The recipe's length in milliseconds, repeats included; 0 and a reason when it is broken.
  static double lengthMs(const Value& recipe, std::string* error = nullptr);
  // Mono samples in [-1, 1] at `rate` per second: round(lengthMs * rate / 1000) of them.
  static std::vector<float> render(const Value& recipe, int rate);
  // The frequency of a note name such as "A4" (440) or "C#5"; 0 when it is not one.
  static double noteFrequency(const std::string& note);
};

}  // namespace platform
