/*
 * Turns recipe text into playable sounds in three stages. Parsing only stores each template and
 * sound as written, together with its source for later traces. Rebuilding then resolves every
 * written sound into a flat recipe with a length, and drops those that fail. Samples are rendered
 * from the resolved recipe on first request and cached by id and rate. Each load ends in a
 * rebuild, which also empties the sample cache, so lookups never mix old and new recipes.
 */
#include "platform/services/SoundLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramPaths.h"
#include "platform/core/Settings.h"
#include "platform/services/SoundSynth.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Each distinct text is traced once per run; the set outlives clear(), so reloading the same
// faulty file stays quiet.
void note(const std::string& text) {
  static std::set<std::string> seen;
  if (seen.insert(text).second) trace("[Sound] " + text);
}

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  // Read as unsigned char, so a byte above 127 is not sign-extended into the upper bits of the
  // hash.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  // Mix the bits, so that ids that differ in their last letter differ in every slot.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

// A number in [0, 1] from 16 bits of the id's hash; `slot` picks which bits.
double unit(const std::string& id, int slot) {
  // Slots 0 to 3 cover the 64 bits; a higher slot would shift by 64 or more, which is undefined.
  // Both ends are reachable: 0xffff gives exactly 1.
  return static_cast<double>((fnv1a(id) >> (16 * slot)) & 0xffff) / 65535.0;
}

// Works in place and goes down through nested parts and layers, so a whole sequence shifts by one
// factor and keeps its intervals. Fields that are not numbers are left alone.
void scalePitch(Value& r, double k) {
  for (const char* key : {"freq", "from", "to"})
    if (auto it = r.find(key); it != r.end() && it->is_number()) *it = it->get<double>() * k;
  for (const char* key : {"parts", "layers"})
    if (auto it = r.find(key); it != r.end() && it->is_array())
      for (auto& p : *it) scalePitch(p, k);
}

// "FX_ANIMAL_{1..13}" names thirteen ids.
std::vector<std::string> expandFamily(const std::string& key) {
  // The first group is greedy, so a key with two ranges expands only the last one and keeps the
  // first as literal text.
  static const std::regex family(R"(^(.*)\{(\d+)\.\.(\d+)\}(.*)$)");
  std::smatch m;
  if (!std::regex_match(key, m, family)) return {key};
  int lo = std::stoi(m[2]), hi = std::stoi(m[3]);
  std::vector<std::string> out;
  // "A_{3..5}_X" gives A_3_X, A_4_X and A_5_X. A reversed range such as {5..3} gives no ids, and a
  // family stops at 1000. Leading zeros are lost, as the number is printed afresh.
  for (int n = lo; n <= hi && out.size() < 1000; ++n) out.push_back(m[1].str() + std::to_string(n) + m[4].str());
  return out;
}

}  // namespace

std::string SoundLibrary::defaultDirectory() {
  std::string dir = Settings::instance().getString("soundDir");
  return dir.empty() ? dataDirectory("sounds") : dir;
}

void SoundLibrary::clear() {
  templates_.clear();
  written_.clear();
  sounds_.clear();
  pcm_.clear();
}

bool SoundLibrary::loadDirectory(const std::string& dir) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  if (ec) note("cannot read the sound folder " + dir + ": " + ec.message());
  // Directory order is unspecified; sorting makes it predictable which file wins when two define
  // the same id.
  std::sort(files.begin(), files.end());
  bool any = false;
  for (auto& f : files) {
    std::string text, why;
    if (!Json::readFile(f.string(), text, why)) {
      note("cannot read " + f.string() + ": " + why);
      continue;
    }
    // parse() stands on the left of the || so that it still runs for later files once one has
    // succeeded.
    any = parse(text, f.string()) || any;
  }
  // Resolved only after every file is in, so a "base" may name a template from a file that sorts
  // later.
  rebuild();
  if (!any) note("no sound recipes in " + dir);
  return any;
}

bool SoundLibrary::loadText(const std::string& text, const std::string& source) {
  bool ok = parse(text, source);
  rebuild();
  return ok;
}

// True means only that the text was a JSON object; bad or unknown sections are noted and skipped
// without failing the rest.
bool SoundLibrary::parse(const std::string& text, const std::string& source) {
  std::string why;
  Value v = Json::parse(text, &why, Json::MAX_BYTES, true).value_or(Value());
  if (!why.empty()) note(source + ": " + why);
  if (!v.is_object()) {
    note(source + ": not a JSON object; its sounds are missing");
    return false;
  }
  for (auto& [key, body] : v.items()) {
    if (key == "templates" || key == "sounds") {
      if (!body.is_object()) {
        note(source + ": \"" + key + "\" wants an object");
        continue;
      }
      for (auto& [name, spec] : body.items()) {
        // A name given again replaces the earlier spec whole; the two are not merged.
        if (key == "templates") templates_[name] = {spec, source};
        else
          for (auto& id : expandFamily(name)) written_[id] = {spec, source};
      }
    } else if (key != "about") {
      note(source + ": unknown section \"" + key + "\" ignored");
    }
  }
  return true;
}

// Starts again from everything written so far, since a newly loaded template can change sounds
// loaded before it. Sample buffers already handed out stay valid through their shared pointers.
void SoundLibrary::rebuild() {
  sounds_.clear();
  pcm_.clear();
  for (auto& [id, w] : written_) {
    std::string error;
    Value r = resolve(w.spec, id, 0, error);
    double len = error.empty() ? SoundSynth::lengthMs(r, &error) : 0;
    if (!error.empty() || len <= 0) {
      note(w.source + ": sound \"" + id + "\": " + (error.empty() ? "no length" : error) + "; the id is missing");
      continue;
    }
    sounds_[id] = {std::move(r), len};
  }
}

// Flattens a spec: the base is resolved first, then the spec's own fields are laid over it, then
// nested parts and layers are resolved the same way. A failure is reported through `error`, which
// callers must check, as the returned null says nothing by itself.
Value SoundLibrary::resolve(const Value& specIn, const std::string& id, int depth, std::string& error) const {
  // Stops a template that reaches itself, directly or through its parts, before it recurses
  // without end. Nesting of parts counts towards the same limit.
  if (depth > 16) {
    error = "\"base\" chain too long (a loop?)";
    return {};
  }
  Value spec = specIn.is_string() ? Value{{"base", specIn}} : specIn;
  if (spec.is_null()) spec = Value::object();
  if (!spec.is_object()) {
    error = "a recipe is an object or a template name";
    return {};
  }
  Value out = Value::object();
  if (auto b = spec.find("base"); b != spec.end()) {
    if (!b->is_string()) {
      error = "\"base\" wants a template name";
      return {};
    }
    std::string name = b->get<std::string>();
    auto t = templates_.find(name);
    // Templates are looked up first, so one hides a sound of the same name.
    const Written* w = t != templates_.end() ? &t->second : nullptr;
    if (!w)
      if (auto s = written_.find(name); s != written_.end()) w = &s->second;
    if (!w) {
      error = "\"base\": no template \"" + name + "\"";
      return {};
    }
    out = resolve(w->spec, id, depth + 1, error);
    if (!error.empty()) return {};
  }
  // Fields replace whole values: a spec that gives its own "parts" drops the base's list instead
  // of adding to it.
  for (auto& [k, v] : spec.items())
    if (k != "base") out[k] = v;
  for (const char* key : {"parts", "layers"}) {
    auto p = out.find(key);
    if (p == out.end() || !p->is_array()) continue;
    for (auto& part : *p) {
      part = resolve(part, id, depth + 1, error);
      if (!error.empty()) return {};
    }
  }
  // Inner levels return with "auto" and "hashPitch" still in place, so a template's range reaches
  // the id that uses it and is applied once, at the top.
  if (depth > 0) return out;
  // Listed without detail: the id's own made-up sound.
  auto a = out.find("auto");
  bool autoRecipe = out.empty() || (a != out.end() && a->is_boolean() && a->get<bool>());
  out.erase("auto");
  if (autoRecipe) {
    Value made = recipeFromHash(id);
    // Written fields win over made-up ones, so {"auto": true, "volume": 0.2} keeps the generated
    // sound but plays it at 0.2.
    for (auto& [k, v] : out.items()) made[k] = v;
    out = std::move(made);
  }
  if (auto h = out.find("hashPitch"); h != out.end()) {
    if (h->is_array() && h->size() == 2 && (*h)[0].is_number() && (*h)[1].is_number()) {
      double lo = (*h)[0].get<double>(), hi = (*h)[1].get<double>();
      // With [0.8, 1.2] and a hash value of 0.25 the factor is 0.9, so a freq of 440 becomes 396.
      // Slot 3 is one that recipeFromHash() leaves unused, so this shift does not follow its
      // choices.
      scalePitch(out, lo + unit(id, 3) * (hi - lo));
    } else {
      error = "\"hashPitch\" wants [low, high]";
      return {};
    }
    out.erase("hashPitch");
  }
  return out;
}

// Depends on nothing but the id, so an id sounds the same in every run. The hash picks one of four
// kinds and the numbers within it.
Value SoundLibrary::recipeFromHash(const std::string& id) {
  static const char* waves[] = {"sine", "triangle", "square"};
  double a = unit(id, 0), b = unit(id, 1), c = unit(id, 2);
  int kind = static_cast<int>(fnv1a(id) % 4);
  // c can be exactly 1; the factor just under 3 keeps the index at 2 or below.
  int w = static_cast<int>(c * 2.999);
  switch (kind) {
    case 0:
      return {{"kind", "tone"}, {"freq", 300 + a * 1100}, {"ms", 120 + b * 280}, {"wave", waves[w]}, {"volume", 0.45}};
    case 1:
      // The glide spans one octave: with a at 0.5 it starts at 600 and ends at 300 or 1200,
      // depending on c.
      return {{"kind", "chirp"}, {"from", 300 + a * 600}, {"to", (300 + a * 600) * (c < 0.5 ? 0.5 : 2.0)},
              {"ms", 150 + b * 300}, {"wave", waves[w]}, {"volume", 0.45}};
    case 2:
      return {{"kind", "noise"}, {"lowpass", 800 + a * 4200}, {"ms", 100 + b * 250}, {"volume", 0.6},
              {"seed", static_cast<int>(c * 1000)}};
    default: {
      // Two short tones, the second at one and a half times the first: a at 0.25 gives 600, then
      // 900.
      double f = 400 + a * 800, ms = 80 + b * 70;
      return {{"kind", "sequence"},
              {"parts", Value::array({Value{{"kind", "tone"}, {"freq", f}, {"ms", ms}, {"wave", waves[w]}, {"volume", 0.45}},
                                      Value{{"kind", "tone"}, {"freq", f * 1.5}, {"ms", ms}, {"wave", waves[w]}, {"volume", 0.45}}})}};
    }
  }
}

double SoundLibrary::lengthMs(const std::string& id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? 0 : it->second.lengthMs;
}

Value SoundLibrary::recipe(const std::string& id) const {
  auto it = sounds_.find(id);
  return it == sounds_.end() ? Value() : it->second.recipe;
}

std::shared_ptr<const std::vector<float>> SoundLibrary::samples(const std::string& id, int rate) {
  auto it = sounds_.find(id);
  // Checked before the cache is touched, since pcm_[] would leave an empty slot behind for an
  // unknown id.
  if (it == sounds_.end()) return nullptr;
  auto& slot = pcm_[{id, rate}];
  if (!slot) slot = std::make_shared<const std::vector<float>>(SoundSynth::render(it->second.recipe, rate));
  return slot;
}

std::vector<std::string> SoundLibrary::ids() const {
  std::vector<std::string> out;
  for (auto& [id, e] : sounds_) out.push_back(id);
  return out;
}

}  // namespace platform
