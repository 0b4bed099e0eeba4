// Bounded fuzzing of the readers of outside input: the JSON reader, the symbol builder and
// the runner's script parser. Each target runs mutated seeds for a few seconds (the
// SEASIDE_FUZZ_SECONDS and SEASIDE_FUZZ_SEED variables run it longer or elsewhere); a crash,
// a hang or an escaping exception fails it, with the input that did it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "Mutator.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/SymbolLibrary.h"

using namespace platform;

namespace {

// atof gives 0 for text that is no number, so an unset, unreadable, zero or negative value means 4
// seconds; "0.5" means half a second.
double budgetSeconds() {
  const char* s = std::getenv("SEASIDE_FUZZ_SECONDS");
  double v = s ? std::atof(s) : 0;
  return v > 0 ? v : 4;
}

// Mixing in the target's name gives the targets different streams from one base seed. std::hash
// may differ between standard libraries, so a seed repeats its inputs only on a like build.
uint64_t seedFor(const char* target) {
  const char* s = std::getenv("SEASIDE_FUZZ_SEED");
  uint64_t base = s ? std::strtoull(s, nullptr, 10) : 20261227;
  return base ^ std::hash<std::string>{}(target);
}

// As a JSON string the input shows its quotes and line breaks escaped, so it stays on one line of
// the failure message.
std::string printable(const std::string& s) { return Json::stringify(Value(s)); }

// Runs `one` on mutated inputs until the budget is spent; returns the number of inputs.
template <class Fn>
int fuzz(const char* target, std::vector<std::string> seeds, std::vector<std::string> dict, Fn one) {
  Mutator m(seedFor(target), std::move(seeds), std::move(dict));
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(budgetSeconds());
  int n = 0;
  // The clock is read only between inputs: one that is under way runs to its end, even past the
  // budget. How many inputs a seed gets through therefore varies from run to run, though their
  // sequence does not.
  while (std::chrono::steady_clock::now() < end) {
    std::string in = m.input();
    try {
      one(in);
    } catch (const std::exception& e) {
      ADD_FAILURE() << target << ": exception " << e.what() << " on input " << printable(in);
      // The first exception ends the target. The input that threw is not counted, so a throw on
      // the very first one returns 0 and the caller's check on n fails as well.
      return n;
    }
    // The log belongs to the whole process and would otherwise grow with every input.
    EventLog::instance().clear();
    ++n;
  }
  std::printf("%s: %d inputs\n", target, n);
  return n;
}

// Beside plain JSON tokens these are edge values: a lone surrogate, numbers too large or too small
// for a double, 2^64 (one more than a uint64_t holds), bytes that are not valid UTF-8, and 200
// open brackets for deep nesting.
const std::vector<std::string> kJsonDict = {"[", "]", "{", "}", "\"", ":", ",", "\\", "\\u", "\\ud800", "null", "true",
                                            "1e999", "-0", "1e-999", "18446744073709551616", "0.5", "/*", "//", "\xff",
                                            "\xc0\x80", std::string(200, '['), "\"a\":"};

}  // namespace

TEST(Fuzz, JsonReader) {
  std::vector<std::string> seeds = {R"({"results":[{"version":"1.2.0"}],"n":3,"s":"中文"})",
                                    R"({"baseUrl":"https://h/","apps":[{"icon":"a.png","link":""}],"more":"m.png"})",
                                    R"({"version":"1.1","rewards":[1,2,3],"eggs":[4]})", R"([1, -2.5e3, null, true, "x"])",
                                    R"({"a":{"b":{"c":[{"d":{}}]}}})"};
  int n = fuzz("json", seeds, kJsonDict, [](const std::string& in) {
    std::string error;
    auto v = Json::parse(in, &error);
    // Being refused is a good outcome for a broken input; only what parses goes on to the readers.
    // There a mutated "apps" may be a number or be gone, and the readers must cope without
    // throwing.
    if (!v) return;
    // What a caller does with a reply: write it back and read its fields.
    Value copy = *v;
    (void)Json::stringify(copy);
    (void)Json::num(copy, "n");
    (void)Json::integer(copy, "rewards");
    (void)Json::str(copy, "baseUrl");
    for (auto& e : Json::array(copy, "apps")) (void)Json::str(e, "icon");
    (void)Json::asInt(copy);
  });
  EXPECT_GT(n, 0);
}

// Some seeds are awkward on purpose. Loop holds itself, and P and Q hold each other, so building
// them must come to an end by itself. In X each param names the next one twice: "xy" doubles to 4
// characters in b and to 8 in a.
TEST(Fuzz, SymbolBuilder) {
  // Small symbols of every kind, and a few of the shipped art's.
  std::vector<std::string> seeds = {
      R"({"A": {"frames": 3, "labels": {"go": 2}, "actions": {"3": ["stop", {"dispatch": "Done", "bubbles": true}]},
           "children": [{"rect": [0, 0, 10, 10], "fill": "#f00"}, {"symbol": "B", "name": "b", "frames": [1, 2]},
                        {"text": {"en": "hi", "zh-CN": "你好"}, "size": 20, "box": [0, 0, 50, 20]},
                        {"circle": [5, 5, 3], "scaleX": {"from": 0, "to": 1}, "at": {"from": [0, 0], "to": [9, 9]}}]},
          "B": {"base": "T", "params": {"c": "#00f", "w": 20}, "addChildren": [{"ellipse": [0, 0, "$w", 5], "fill": "$c"}]},
          "T": {"params": {"w": 4}, "children": [{"polygon": [0, 0, "$w", 0, 0, 4], "label": "w $w"}]}})",
      R"({"Loop": {"children": [{"symbol": "Loop"}]}, "P": {"children": [{"symbol": "Q"}]}, "Q": {"children": [{"symbol": "P"}]}})",
      R"({"S": {"frames": 2, "children": [{"path": "M 0 0 L 10 0 Q 5 5 0 10 C 1 2 3 4 5 6 Z", "frame": 2},
           {"roundRect": [0, 0, 10, 10, 2], "stroke": "#000", "strokeWidth": 3, "inputOff": true, "alpha": 0.5}]}})",
      R"({"X": {"params": {"a": "$b$b", "b": "$c$c", "c": "xy"}, "children": [{"text": "t $a", "name": "t"}]}})"};
  std::vector<std::string> dict = kJsonDict;
  for (const char* t : {"\"symbol\": ", "\"children\": [", "\"base\": ", "\"params\": {", "\"frames\": ", "\"frame\": ",
                        "\"$w\"", "\"$", "\"addChildren\": [", "\"labels\": {", "\"actions\": {", "\"goto\"", "\"stop\"",
                        "1000000000", "-1", "\"A\"", "\"B\"", "\"Loop\"", "{\"from\": 0, \"to\": 1}", "\"last\""})
    dict.push_back(t);
  auto& lib = SymbolLibrary::instance();
  auto& reg = ClassRegistry::instance();
  // The registry is shared by the process, so classes registered by earlier tests could otherwise
  // take part in building the clips.
  reg.clear();
  int n = fuzz("symbols", seeds, dict, [&](const std::string& in) {
    // Starting from an empty library makes a failure depend on the one input that is reported, not
    // on symbols left by those before it.
    lib.clear();
    if (!lib.loadString(in, "fuzz.json")) return;
    for (auto& name : lib.names()) {
      auto clip = reg.create(name);
      // Frame 2 lies past the end of a one-frame clip, so the jump tries both an ordinary move and
      // one out of range.
      if (clip) clip->gotoAndPlay(2);
    }
    // Runs after the loop has let go of its clips, so work they left for the next frame is
    // exercised too.
    FrameLoop::instance().runFrame();
  });
  lib.clear();
  EXPECT_GT(n, 0);
}

TEST(Fuzz, RunnerScriptParser) {
  std::vector<std::string> seeds = {
      "stage 320 240\nset frameRate 30\nstart\nwait 100\nframes 3\ntap 10 10\ndown 1 5 5\nmove 1 6 6\nup 1 7 7\n",
      "start\ndrag 2 0 0 100 100 200\nexpect @root x == 0\nexpect @root/missing exists == false\nexpect-log x\n",
      "start\nresize 640 480\ndeactivate\nactivate\ntap @root 3\nexpect-no-log nothing\n# comment\n\n",
      "set language \"en-US\"\nset webTimeoutMs 5\nstage 10 10\nstart Demo\nexpect @#platform::Sprite numChildren >= 0\n"};
  std::vector<std::string> dict = {"\n", " ", "wait ", "frames ", "tap ", "down ", "move ", "up ", "drag ", "stage ",
                                   "resize ", "set ", "expect ", "@", "#", "/", "nan", "inf", "-inf", "1e300", "2e9",
                                   "-9999", "2147483648", "0x10", "1e-300", "-", ".", "==", ">=", "!=", "start\n", "\""};
  auto out = std::filesystem::temp_directory_path() / "seaside-fuzz-runner";
  int n = fuzz("runner", seeds, dict, [&](std::string in) {
    // Files and long runs are the runner's to do, not the parser's: lines that would write a
    // file, load art or run past a few seconds of virtual time are left out.
    std::istringstream lines(in);
    std::string line, kept;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string cmd, w;
      words >> cmd;
      // Left out by their first word, whatever follows it.
      if (cmd == "shot" || cmd == "dump" || cmd == "log" || cmd == "library") continue;
      bool longRun = false;
      while (words >> w) {
        char* endp = nullptr;
        double d = std::strtod(w.c_str(), &endp);
        // strtod reads a leading number, so "6000x" counts as 6000 and "inf" as too long, while
        // "nan" compares false and still reaches the parser. For drag this covers the coordinates
        // as well as the time.
        if ((cmd == "wait" || cmd == "frames" || cmd == "drag") && endp != w.c_str() && std::fabs(d) > 5000) longRun = true;
      }
      if (!longRun) kept += line + "\n";
    }
    // A kept "set" line changes settings for the whole process, so each input starts from the
    // defaults.
    Settings::instance().reset();
    Stage stage;
    {
      // The inner block ends the runner before the stage it refers to is emptied and destroyed.
      ScriptRunner runner(stage, [](const std::string& cls) -> DisplayObjectPtr {
        // An empty name is a "start" without a class. Null for other names lets mutated ones reach
        // the runner's own error path.
        if (!cls.empty() && cls != "Demo") return nullptr;
        auto root = make<Sprite>();
        root->name = "root";
        root->graphics.beginFill(0x3366ff);
        root->graphics.drawRect(0, 0, 100, 50);
        return root;
      }, out.string());
      int rc = runner.runText(kept);
      // A mutated script may pass (0), miss an expectation (1) or be in error (2); another code is
      // a failure here.
      if (rc < 0 || rc > 2) ADD_FAILURE() << "exit code " << rc << " for " << printable(kept);
    }
    stage.removeChildren();
  });
  Settings::instance().reset();
  std::filesystem::remove_all(out);
  EXPECT_GT(n, 0);
}
