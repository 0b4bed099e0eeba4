/*
 * Checks sound recipes all the way from JSON text to rendered samples. SoundLibrary resolves
 * templates and sounds into one recipe per id and refuses a broken or excessive one at load,
 * leaving a trace in the event log; SoundSynth works out a recipe's length and renders it at a
 * given sample rate. The tests load the shipped directory or small inline documents and compare
 * the results with values worked out by hand. The event log is shared by the process, so the tests
 * that count traces clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/services/SoundLibrary.h"
#include "platform/services/SoundSynth.h"

using namespace platform;

namespace {

// Matches by substring, so a caller passes enough of the message to single out one source and id.
int traceCount(const std::string& part) {
  int n = 0;
  for (auto& e : EventLog::instance().entries())
    if (e.kind == "trace" && e.fields["text"].get<std::string>().find(part) != std::string::npos) ++n;
  return n;
}

// Takes the absolute value, so a negative swing counts as much as a positive one; no samples give
// 0.
float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

// The pitch heard, by counting upward zero crossings.
double crossingsPerSecond(const std::vector<float>& s, int rate) {
  // A wave crosses zero upward once per cycle. Half a second of 440 Hz at rate 44100 has about 220
  // crossings in 22050 samples, and 220 * 44100 / 22050 = 440. The signal must not be empty, as
  // its size is the divisor.
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n * static_cast<double>(rate) / s.size();
}

// Every id the game plays.
std::vector<std::string> gameIds() {
  std::vector<std::string> ids = {
      "SD_BG_GAME", "FX_BEI_KE_OPEN", "FX_BOAT_SHOW_UP", "FX_BOX_OPEN", "FX_CAI_DAN", "FX_CAMERA", "FX_CANON",
      "FX_CHUAN_DUO", "FX_CLICK", "FX_CLOSE_COLLECTION", "FX_CLOSE_PANEL", "FX_DANCER_ELEPHANT", "FX_DANCER_RABBIT",
      "FX_DB_BROKEN", "FX_DB_RIGHT", "FX_DIAMOND_RIGHT", "FX_DIG", "FX_DOOR", "FX_DO_FRY", "FX_DO_UNPACK", "FX_EAT",
      "FX_ELC_FISH", "FX_ESLATOR", "FX_GHOST_CAP", "FX_HAI_BAO_PAI_DI", "FX_HAI_BAO_PAI_SHOU", "FX_HAI_TUN_RU_SHUI",
      "FX_HAMMER_HIT", "FX_HIT_BALL", "FX_HU_LA_QUAN", "FX_IN_RUBBISH_BIN", "FX_IRON_DOOR", "FX_ITEM_BROKEN",
      "FX_LAMP", "FX_MAKE_JUICE", "FX_MU_MA", "FX_NEW_POPCORN", "FX_N_PARTY", "FX_OPEN_COLLECTION", "FX_OPEN_PANEL",
      "FX_PARROT", "FX_PLAY_BTN", "FX_PRINT", "FX_PUZZLE_RIGHT", "FX_REWARD", "FX_SWITCH_DAY_NIGHT",
      "FX_TOUYING_OFF", "FX_TOUYING_ON", "FX_YE_ZI_DROPPED", "FX_BALLOON_BOMB_1", "FX_BALLOON_BOMB_2"};
  for (int n = 1; n <= 13; ++n) ids.push_back("FX_ANIMAL_" + std::to_string(n));
  return ids;
}

TEST(SoundLibrary, ShippedRecipesCoverEveryGameIdAudiblyAndDistinctly) {
  Settings::instance().reset();
  EventLog::instance().clear();
  SoundLibrary lib;
  ASSERT_TRUE(lib.loadDirectory(SoundLibrary::defaultDirectory()));
  EXPECT_EQ(traceCount("[Sound]"), 0);

  const int rate = 22050;
  // Keyed by the samples themselves, so emplace() fails when two ids render alike, and the entry
  // it returns names the earlier one.
  std::map<std::vector<float>, std::string> seen;
  for (const auto& id : gameIds()) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(lib.has(id));
    double len = lib.lengthMs(id);
    EXPECT_GT(len, 30);
    auto pcm = lib.samples(id, rate);
    ASSERT_TRUE(pcm);
    // The length in milliseconds fixes the sample count: 100 ms at 22050 gives 2205 samples.
    EXPECT_EQ(pcm->size(), static_cast<size_t>(std::llround(len * rate / 1000)));
    // The lower bound rules out silence, and the upper one keeps samples within full scale.
    EXPECT_GT(peak(*pcm), 0.05f);
    EXPECT_LE(peak(*pcm), 1.0f);
    auto [it, fresh] = seen.emplace(*pcm, id);
    EXPECT_TRUE(fresh) << id << " sounds exactly like " << it->second;
  }
  // The music is a tune long enough to loop without nagging.
  EXPECT_GT(lib.lengthMs("SD_BG_GAME"), 4000);
  // Compares the pointers, not the contents: a second request has to return the buffer already
  // rendered.
  EXPECT_EQ(lib.samples("SD_BG_GAME", rate), lib.samples("SD_BG_GAME", rate));  // made once
}

TEST(SoundLibrary, TemplatesFamiliesAndMadeUpRecipes) {
  SoundLibrary lib;
  // A sound may be a template's name, an object with a base, or an empty object. Bases chain, and
  // nearer fields win: B takes freq from itself, repeat from twice, and volume from beep.
  ASSERT_TRUE(lib.loadText(R"({
    "templates": { "beep": { "kind": "tone", "freq": 500, "ms": 100, "volume": 0.4 },
                   "twice": { "base": "beep", "repeat": 2 },
                   "critter": { "base": "beep", "hashPitch": [0.5, 2] } },
    "sounds": { "A": "beep", "B": { "base": "twice", "freq": 800 }, "C": { "base": "A", "ms": 40 },
                "M1": {}, "M2": {}, "M3": { "auto": true, "ms": 333 },
                "FAM_{1..4}": "critter", "// comments are allowed": "beep" }
  })", "test.json"));

  EXPECT_EQ(lib.lengthMs("A"), 100);
  EXPECT_EQ(lib.recipe("A")["freq"], 500);
  // The inherited 100 ms is played twice by the repeat that comes from the template in between.
  EXPECT_EQ(lib.lengthMs("B"), 200);
  EXPECT_EQ(lib.recipe("B")["freq"], 800);
  EXPECT_EQ(lib.recipe("B")["volume"], 0.4);
  EXPECT_EQ(lib.lengthMs("C"), 40);  // a sound may start from another sound

  // Made-up recipes come from the id: the same on every load, different between ids.
  EXPECT_EQ(lib.recipe("M1"), SoundLibrary::recipeFromHash("M1"));
  EXPECT_NE(lib.recipe("M1"), lib.recipe("M2"));
  // With auto set, the made-up recipe is only a starting point, and the given ms replaces its
  // length.
  EXPECT_EQ(lib.lengthMs("M3"), 333);
  EXPECT_GT(peak(*lib.samples("M2", 8000)), 0.05f);

  // A family shares its template, and the hash spreads its pitch inside the range.
  std::set<double> freqs;
  for (int n = 1; n <= 4; ++n) {
    // Each member's id has its own hash, so the four share a template yet differ in pitch.
    Value r = lib.recipe("FAM_" + std::to_string(n));
    ASSERT_TRUE(r.is_object()) << n;
    double f = r["freq"];
    // The bounds are the template's 500 times the hashPitch range: 500 * 0.5 = 250 and 500 * 2 =
    // 1000.
    EXPECT_GE(f, 250);
    EXPECT_LE(f, 1000);
    // hashPitch is used up when the recipe is resolved, and only the resulting freq remains.
    EXPECT_FALSE(r.contains("hashPitch"));
    freqs.insert(f);
  }
  EXPECT_EQ(freqs.size(), 4u);
  EXPECT_FALSE(lib.has("FAM_5"));
  // The pattern is expanded into its members and is not itself an id.
  EXPECT_FALSE(lib.has("FAM_{1..4}"));
}

TEST(SoundLibrary, BrokenRecipesLeaveTheirIdMissingWithATraceNamingIt) {
  EventLog::instance().clear();
  SoundLibrary lib;
  // Each bad entry fails for its own reason: an unknown base, templates that name each other in a
  // circle, no length, an unreadable note, an unknown kind, a bare number, an empty parts list.
  // They share a document with good ones to show that one failure does not stop the others.
  lib.loadText(R"({
    "templates": { "loopA": { "base": "loopB" }, "loopB": { "base": "loopA" } },
    "sounds": { "GOOD": { "ms": 50 },
                "NO_BASE": { "base": "nothing" }, "LOOPED": "loopA", "NO_MS": { "kind": "tone" },
                "BAD_NOTE": { "notes": "C5 X9 E5" }, "BAD_KIND": { "kind": "kazoo", "ms": 10 },
                "BAD_TYPE": 12, "BAD_PARTS": { "parts": [] }, "BAD_WAVE": { "ms": 20, "wave": 3 } },
    "extra": {}
  })", "broken.json");
  EXPECT_TRUE(lib.has("GOOD"));
  EXPECT_TRUE(lib.has("BAD_WAVE"));  // an unknown wave shape plays as a sine
  for (const char* id : {"NO_BASE", "LOOPED", "NO_MS", "BAD_NOTE", "BAD_KIND", "BAD_TYPE", "BAD_PARTS"}) {
    EXPECT_FALSE(lib.has(id)) << id;
    // The trace must name both the document and the id, and come once per broken sound.
    EXPECT_EQ(traceCount(std::string("broken.json: sound \"") + id + "\""), 1) << id;
    EXPECT_EQ(lib.lengthMs(id), 0);
    // An id that was refused behaves like one never mentioned: length 0 and no samples.
    EXPECT_EQ(lib.samples(id, 8000), nullptr);
  }
  EXPECT_EQ(traceCount("unknown section \"extra\""), 1);

  // The top level has to be an object. A list is refused as a whole and leaves the library as it
  // was.
  EXPECT_FALSE(lib.loadText("[1, 2]", "list.json"));
  EXPECT_EQ(traceCount("list.json"), 1);
  EXPECT_TRUE(lib.has("GOOD"));  // what loaded before stays
}

// A recipe asking for hours of sound, or for more voices and layers than music needs, is
// refused at load with a trace, so nothing is made of it; what the game ships fits well.
TEST(SoundLibrary, RecipesPastTheCapsAreRefused) {
  EventLog::instance().clear();
  // Each voice lasts 4 + 1 = 5 beats, so at beat 200 the chords below take one second however many
  // voices there are.
  auto voices = [](size_t n) {
    Value v = Value::array();
    for (size_t i = 0; i < n; ++i) v.push_back("C5:4 E5");
    return v;
  };
  auto layers = [](size_t n, const Value& each) {
    Value v = Value::array();
    for (size_t i = 0; i < n; ++i) v.push_back(each);
    return Value{{"layers", v}};
  };
  const Value minute = Value{{"ms", 60000}};
  Value nested = Value{{"ms", 1000}};
  // Ends with 8 * 8 * 8 * 8 = 4096 innermost sounds, all at once and so only one second long; a
  // cap on length alone would let it through.
  for (int i = 0; i < 4; ++i) nested = layers(8, nested);  // 8 x 8 x 8 x 8 inside one
  // The long ones reach their length by different routes: 3600 beats of 1000 ms, 86400 repeats of
  // a second, and four minutes repeated 15 times. A repeat of 1e300 is also beyond any integer
  // type. LONGEST and CHORDS sit exactly on their caps, which shows that the limits are inclusive.
  Value sounds = {
      {"HOUR", {{"ms", 3600000}}},
      {"HOUR_TUNE", {{"beat", 1000}, {"notes", "C5:3600"}}},
      {"DAY_BY_REPEATS", {{"ms", 1000}, {"repeat", 86400}}},
      {"HOUR_SEQUENCE", {{"parts", Value::array({minute, minute, minute, minute})}, {"repeat", 15}}},
      {"MANY_VOICES", {{"beat", 100}, {"notes", voices(100000)}}},
      {"MANY_LAYERS", layers(20000, Value{{"ms", 50}})},
      {"NESTED_LAYERS", nested},
      {"HEAVY_MIX", layers(10, minute)},  // ten minutes of sound to make for one minute
      {"HUGE_REPEAT", {{"ms", 10}, {"repeat", 1e300}}},
      {"LONGEST", {{"ms", SoundSynth::MAX_LENGTH_MS}}},
      {"CHORDS", {{"beat", 200}, {"notes", voices(SoundSynth::MAX_VOICES)}}},
  };
  SoundLibrary lib;
  lib.loadText(Value{{"sounds", sounds}}.dump(), "huge.json");
  for (const char* id : {"HOUR", "HOUR_TUNE", "DAY_BY_REPEATS", "HOUR_SEQUENCE", "MANY_VOICES", "MANY_LAYERS",
                         "NESTED_LAYERS", "HEAVY_MIX", "HUGE_REPEAT"}) {
    EXPECT_FALSE(lib.has(id)) << id;
    EXPECT_EQ(traceCount(std::string("huge.json: sound \"") + id + "\""), 1) << id;
  }
  EXPECT_TRUE(lib.has("LONGEST"));
  EXPECT_TRUE(lib.has("CHORDS"));

  // The longest shipped sound is far inside the caps.
  SoundLibrary shipped;
  ASSERT_TRUE(shipped.loadDirectory(SoundLibrary::defaultDirectory()));
  double longest = 0;
  for (auto& id : shipped.ids()) longest = std::max(longest, shipped.lengthMs(id));
  // Keeps a tenfold margin, so a new shipped sound that comes near the cap fails here first.
  EXPECT_LT(longest, SoundSynth::MAX_LENGTH_MS / 10);
}

TEST(SoundSynth, LengthsPitchesAndNotes) {
  // Beats add up along a voice, with a dash as a rest: (1 + 2 + 1.5) * 100 = 450. Voices and
  // layers overlap, so the longest decides, while parts follow one another: 100 + 2 * 50 = 200. A
  // negative length or a zero beat gives 0.
  struct Case {
    const char* recipe;
    double ms;
  } cases[] = {
      {R"({"ms": 120})", 120},
      {R"({"kind": "chirp", "from": 200, "to": 800, "ms": 300})", 300},
      {R"({"kind": "noise", "ms": 75})", 75},
      {R"({"beat": 100, "notes": "C5 D5:2 -:1.5"})", 450},
      {R"({"beat": 100, "notes": ["C5 D5", "C3:5"]})", 500},
      {R"({"parts": [{"ms": 100}, {"ms": 50, "repeat": 2}]})", 200},
      {R"({"layers": [{"ms": 100}, {"ms": 250}]})", 250},
      {R"({"ms": 40, "repeat": 3})", 120},
      {R"({"ms": -5})", 0},
      {R"({"beat": 0, "notes": "C5"})", 0},
  };
  for (const auto& c : cases) {
    Value r = Value::parse(c.recipe);
    EXPECT_EQ(SoundSynth::lengthMs(r), c.ms) << c.recipe;
    // Rate 8000 means 8 samples per millisecond, so 120 ms makes 960 samples and a zero length an
    // empty buffer.
    EXPECT_EQ(SoundSynth::render(r, 8000).size(), static_cast<size_t>(std::llround(c.ms * 8)));
  }

  EXPECT_DOUBLE_EQ(SoundSynth::noteFrequency("A4"), 440);
  EXPECT_NEAR(SoundSynth::noteFrequency("C5"), 523.25, 0.01);
  EXPECT_NEAR(SoundSynth::noteFrequency("C#5"), SoundSynth::noteFrequency("Db5"), 1e-9);
  EXPECT_NEAR(SoundSynth::noteFrequency("A5"), 880, 1e-9);
  // An unknown letter, a missing octave or stray text gives 0, which callers can tell from a real
  // pitch.
  for (const char* bad : {"H4", "A", "A#", "4", "Ax"}) EXPECT_EQ(SoundSynth::noteFrequency(bad), 0) << bad;

  // The tone is heard at its pitch.
  auto tone = SoundSynth::render(Value::parse(R"({"freq": 440, "ms": 500})"), 44100);
  // One crossing more or less in half a second shifts the result by 2 Hz, hence the tolerance.
  EXPECT_NEAR(crossingsPerSecond(tone, 44100), 440, 8);
  auto up = SoundSynth::render(Value::parse(R"({"kind": "chirp", "from": 200, "to": 800, "ms": 1000})"), 44100);
  // The first and last 8000 of 44100 samples, about 181 ms each, so the two stretches do not
  // overlap.
  std::vector<float> head(up.begin(), up.begin() + 8000), tail(up.end() - 8000, up.end());
  EXPECT_LT(crossingsPerSecond(head, 44100) * 2, crossingsPerSecond(tail, 44100));
}

}  // namespace
