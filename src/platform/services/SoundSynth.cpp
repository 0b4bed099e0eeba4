/*
 * Turns a recipe object into mono float samples in two passes, first measuring and then rendering.
 * `render` asks `lengthMs` first, which sends `measure` down the recipe tree to check it and add
 * up its cost in one Tally. The rendering functions check little themselves: they read "layers",
 * "parts" and "notes" as already proven good, so a new kind or limit needs its check in `measure`.
 * `renderOnce` and `renderKind` call each other for nested recipes and ask `lengthMs` again for
 * their buffer sizes. Nothing is remembered between calls.
 */
#include "platform/services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace platform {

namespace {

// An explicit "kind" wins, even an unknown one, which `measure` refuses later. Without it the
// first matching key decides, so a recipe with both "from" and "lowpass" is a chirp.
std::string kindOf(const Value& r) {
  if (auto it = r.find("kind"); it != r.end() && it->is_string()) return it->get<std::string>();
  if (r.contains("parts")) return "sequence";
  if (r.contains("layers")) return "mix";
  if (r.contains("notes")) return "tune";
  if (r.contains("from") || r.contains("to")) return "chirp";
  if (r.contains("lowpass")) return "noise";
  return "tone";
}

double num(const Value& r, const char* key, double fallback) {
  auto it = r.find(key);
  return it != r.end() && it->is_number() ? it->get<double>() : fallback;
}

// Clamped before the cast so that the value fits an int: 0 gives 1 and 2.7 gives 2. Callers divide
// by it, so it must stay at least 1.
int repeatOf(const Value& r) { return static_cast<int>(std::clamp(num(r, "repeat", 1), 1.0, 1e6)); }

// What making a recipe costs: the recipes inside it and the sound made, voice by voice.
struct Tally {
  // Shared by all nesting levels, so it also bounds how deep `measure` recurses.
  size_t layers = 0;
  // Repeats are not counted here, since `renderOnce` copies them from a single rendered pass.
  double workMs = 0;
};
double measure(const Value& r, Tally& t, std::string* error);

struct Note {
  double freq;  // 0 for a rest
  double beats;
};

// Splits on white space; "G5:2" becomes the note G5 for 2 beats, and a token without a colon lasts
// 1 beat. On failure `out` keeps the notes read before the bad one.
bool parseVoice(const std::string& text, std::vector<Note>& out, std::string* error) {
  std::istringstream in(text);
  std::string tok;
  while (in >> tok) {
    double beats = 1;
    auto colon = tok.find(':');
    std::string name = tok.substr(0, colon);
    if (colon != std::string::npos) {
      try {
        beats = std::stod(tok.substr(colon + 1));
      } catch (...) {
        // Zero is refused below, so an unreadable length ends in the same error as a negative one.
        beats = 0;
      }
    }
    double f = name == "-" ? 0 : SoundSynth::noteFrequency(name);
    if (beats <= 0 || (name != "-" && f <= 0)) {
      if (error) *error = "bad note \"" + tok + "\"";
      return false;
    }
    out.push_back({f, beats});
  }
  return true;
}

// List entries that are not texts are skipped. An empty text still makes a voice, one without
// notes; `measure` refuses the tune only when no voice has any length.
bool voicesOf(const Value& r, std::vector<std::vector<Note>>& voices, std::string* error) {
  auto it = r.find("notes");
  const Value n = it == r.end() ? Value() : *it;
  std::vector<std::string> texts;
  if (n.is_string()) texts.push_back(n.get<std::string>());
  else if (n.is_array())
    for (auto& v : n)
      if (v.is_string()) texts.push_back(v.get<std::string>());
  if (texts.empty()) {
    if (error) *error = "\"notes\" wants a text or a list of texts";
    return false;
  }
  for (auto& t : texts) {
    voices.emplace_back();
    if (!parseVoice(t, voices.back(), error)) return false;
  }
  return true;
}

// `phase` counts cycles, not radians, and only its fraction matters. The triangle starts at 1,
// reaches -1 at half a cycle and comes back. An unknown shape falls through to the sine.
double wave(const std::string& shape, double phase) {
  double p = phase - std::floor(phase);
  if (shape == "square") return p < 0.5 ? 0.7 : -0.7;
  if (shape == "triangle") return 4 * std::abs(p - 0.5) - 1;
  if (shape == "saw") return 0.8 * (2 * p - 1);
  return std::sin(2 * std::numbers::pi * p);
}

// Linear attack and release so that no sound clicks at its ends.
double envelope(double t, double len, double attack, double release) {
  double e = 1;
  if (attack > 0 && t < attack) e = t / attack;
  // Taking the smaller ramp lets attack and release overlap in a short sound: with len 10, attack
  // 5 and release 8, t = 4 gives min(0.8, 0.75) = 0.75.
  if (release > 0 && len - t < release) e = std::min(e, std::max(0.0, (len - t) / release));
  return e;
}

size_t samplesFor(double ms, int rate) { return static_cast<size_t>(std::llround(ms * rate / 1000.0)); }

// One pitched note (tone, chirp or a note of a tune) added into `out` from `start`.
void addPitched(std::vector<float>& out, size_t start, size_t count, int rate, double from, double to,
                const std::string& shape, double volume, double attackMs, double releaseMs, const Value& vibrato) {
  double vibRate = 0, vibDepth = 0;
  if (vibrato.is_array() && vibrato.size() == 2 && vibrato[0].is_number() && vibrato[1].is_number()) {
    vibRate = vibrato[0].get<double>();
    vibDepth = vibrato[1].get<double>();
  }
  double lenMs = count * 1000.0 / rate, phase = 0;
  // The second test cuts off a note whose rounded start and length together run past the buffer.
  for (size_t i = 0; i < count && start + i < out.size(); ++i) {
    double tMs = i * 1000.0 / rate;
    // Runs from 0 at the first sample to exactly 1 at the last, so a chirp does arrive at `to`.
    double k = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
    // Exponential glide: a chirp sounds even across octaves.
    double f = from > 0 && to > 0 ? from * std::pow(to / from, k) : from;
    if (vibRate > 0) f *= 1 + vibDepth * std::sin(2 * std::numbers::pi * vibRate * tMs / 1000);
    // The phase is summed sample by sample rather than computed from the time, so a changing
    // frequency bends the wave without jumps.
    phase += f / rate;
    out[start + i] += static_cast<float>(volume * envelope(tMs, lenMs, attackMs, releaseMs) * wave(shape, phase));
  }
}

std::vector<float> renderOnce(const Value& r, int rate);

std::vector<float> renderKind(const Value& r, int rate) {
  std::string kind = kindOf(r);
  double volume = std::clamp(num(r, "volume", 0.5), 0.0, 1.0);
  auto w = r.find("wave");
  std::string shape = w != r.end() && w->is_string() ? w->get<std::string>() : "sine";
  const Value& vibrato = r.contains("vibrato") ? r["vibrato"] : Value();
  // Length of one pass; `renderOnce` adds the repeats.
  double once = SoundSynth::lengthMs(r) / repeatOf(r);
  std::vector<float> out(samplesFor(once, rate), 0.0f);
  // The default release is 30% of the pass up to 120 ms: 60 ms for a 200 ms tone, 120 ms for a
  // second.
  double attack = num(r, "attack", 5), release = num(r, "release", std::min(once * 0.3, 120.0));

  if (kind == "tone" || kind == "chirp") {
    double from = kind == "tone" ? num(r, "freq", 440) : num(r, "from", 440);
    double to = kind == "tone" ? from : num(r, "to", from);
    addPitched(out, 0, out.size(), rate, from, to, shape, volume, attack, release, vibrato);
  } else if (kind == "noise") {
    // A seeded burst: the same recipe always gives the same samples.
    uint32_t s = static_cast<uint32_t>(num(r, "seed", 1)) * 2654435761u + 1;
    double cutoff = num(r, "lowpass", 0);
    // Coefficient of a one-pole low-pass filter. Without a cutoff it is 1, and `y` then simply
    // follows `x`.
    double a = cutoff > 0 ? 1 - std::exp(-2 * std::numbers::pi * cutoff / rate) : 1;
    double y = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      s ^= s << 13, s ^= s >> 17, s ^= s << 5;
      double x = (s / 4294967295.0) * 2 - 1;
      y += a * (x - y);
      double tMs = i * 1000.0 / rate;
      // The exponent reaches -decay at the end of the pass, so the default 3 leaves about 5% of
      // the level there.
      double decay = std::exp(-num(r, "decay", 3) * tMs / std::max(once, 1.0));
      out[i] = static_cast<float>(volume * decay * envelope(tMs, once, attack, release) * y);
    }
  } else if (kind == "tune") {
    std::vector<std::vector<Note>> voices;
    // No error text is wanted: `measure` has parsed these same notes before rendering began.
    voicesOf(r, voices, nullptr);
    double beat = num(r, "beat", 200);
    // The volume is shared out so that voices sounding together stay within it: four voices at 0.5
    // get 0.125 each.
    double each = volume / std::max<size_t>(1, voices.size());
    for (auto& v : voices) {
      double atMs = 0;
      for (auto& n : v) {
        double ms = n.beats * beat;
        if (n.freq > 0)
          addPitched(out, samplesFor(atMs, rate), samplesFor(ms, rate), rate, n.freq, n.freq, shape, each,
                     num(r, "attack", 8), num(r, "release", ms * 0.4), vibrato);
        // Time is kept in milliseconds and rounded per note, so rounding errors do not add up
        // along the voice. Rests advance it too.
        atMs += ms;
      }
    }
  } else if (kind == "mix") {
    for (auto& layer : r.at("layers")) {
      auto p = renderOnce(layer, rate);
      for (size_t i = 0; i < p.size() && i < out.size(); ++i) out[i] += p[i];
    }
  } else if (kind == "sequence") {
    size_t at = 0;
    for (auto& part : r.at("parts")) {
      auto p = renderOnce(part, rate);
      // Each part was rounded to whole samples by itself, so together they can be slightly longer
      // than `out`; the excess is dropped.
      for (size_t i = 0; i < p.size() && at + i < out.size(); ++i) out[at + i] = p[i];
      at += p.size();
    }
  }
  return out;
}

std::vector<float> renderOnce(const Value& r, int rate) {
  auto one = renderKind(r, rate);
  int rep = repeatOf(r);
  std::vector<float> out;
  out.reserve(one.size() * rep);
  for (int i = 0; i < rep; ++i) out.insert(out.end(), one.begin(), one.end());
  // Repeating a rounded pass can miss the rounded total. At 1000 samples a second, three passes of
  // 1.3 ms give 3 samples while 3.9 ms needs 4, so one silent sample is added; a surplus is cut.
  out.resize(samplesFor(SoundSynth::lengthMs(r), rate), 0.0f);
  return out;
}

}  // namespace

double SoundSynth::lengthMs(const Value& r, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return 0.0;
  };
  Tally t;
  const double len = measure(r, t, error);
  // `measure` has already written the reason.
  if (len <= 0) return 0;
  auto minutes = [](double ms) { return std::to_string(int(ms / 60000)) + " minutes"; };
  if (len > MAX_LENGTH_MS) return fail("longer than " + minutes(MAX_LENGTH_MS));
  if (t.workMs > MAX_WORK_MS) return fail("its voices and layers make more than " + minutes(MAX_WORK_MS) + " of sound");
  return len;
}

namespace {

double measure(const Value& r, Tally& t, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return 0.0;
  };
  if (!r.is_object()) return fail("a recipe is an object");
  std::string kind = kindOf(r);
  double once = 0;
  if (kind == "tone" || kind == "chirp" || kind == "noise") {
    once = num(r, "ms", 0);
    if (once <= 0) return fail("\"ms\" wants a length above 0");
    if (once > SoundSynth::MAX_LENGTH_MS) return fail("\"ms\" longer than the longest sound");
    t.workMs += once;
  } else if (kind == "tune") {
    std::vector<std::vector<Note>> voices;
    if (!voicesOf(r, voices, error)) return 0;
    if (voices.size() > SoundSynth::MAX_VOICES)
      return fail("more than " + std::to_string(SoundSynth::MAX_VOICES) + " voices");
    double beat = num(r, "beat", 200);
    if (beat <= 0) return fail("\"beat\" wants a length above 0");
    for (auto& v : voices) {
      double beats = 0;
      for (auto& n : v) beats += n.beats;
      // Voices start together, so the longest sets the length: "C5 E5 G5:2 -" at beat 200 is 5
      // beats, or 1000 ms.
      once = std::max(once, beats * beat);
    }
    if (once <= 0) return fail("\"notes\" holds no note");
    if (once > SoundSynth::MAX_LENGTH_MS) return fail("a tune longer than the longest sound");
    t.workMs += once * double(voices.size());
  } else if (kind == "sequence" || kind == "mix") {
    const char* key = kind == "mix" ? "layers" : "parts";
    auto parts = r.find(key);
    if (parts == r.end() || !parts->is_array() || parts->empty())
      return fail(std::string("\"") + key + "\" wants a list of recipes");
    for (auto& p : *parts) {
      // Counted before descending, so the limit also stops a deeply nested recipe on its way down.
      if (++t.layers > SoundSynth::MAX_LAYERS)
        return fail("more than " + std::to_string(SoundSynth::MAX_LAYERS) + " recipes inside one");
      double l = measure(p, t, error);
      if (l <= 0) return 0;
      once = kind == "mix" ? std::max(once, l) : once + l;
      // Leaving early still returns a length above 0; `lengthMs` then sees the passed limit and
      // gives the reason.
      if (once > SoundSynth::MAX_LENGTH_MS || t.workMs > SoundSynth::MAX_WORK_MS) break;  // refused above
    }
  } else {
    return fail("unknown kind \"" + kind + "\"");
  }
  return once * repeatOf(r);
}

}  // namespace

std::vector<float> SoundSynth::render(const Value& recipe, int rate) {
  if (rate <= 0 || lengthMs(recipe) <= 0) return {};
  auto out = renderOnce(recipe, rate);
  // Layers and voices are added without limit, so the sum is clipped only here, once everything is
  // mixed.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

double SoundSynth::noteFrequency(const std::string& note) {
  // Semitones above C, indexed from the letter A, because octave numbers change at C.
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2) return 0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return 0;
  int semi = semis[letter - 'A'];
  size_t i = 1;
  // The accidental may cross the octave: Cb4 becomes number 59, the same as B3.
  if (note[i] == '#') ++semi, ++i;
  else if (note[i] == 'b') --semi, ++i;
  if (i >= note.size()) return 0;
  int octave = 0;
  for (; i < note.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(note[i]))) return 0;
    octave = octave * 10 + (note[i] - '0');
  }
  // C4 is 60 and A4 is 12 * 5 + 9 = 69, which the next line turns into 440 Hz.
  int midi = 12 * (octave + 1) + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace platform
