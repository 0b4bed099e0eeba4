/*
 * Plays a text script against a stage on a virtual clock and stops at the first line that fails.
 * runFile reads the script, runText hands it line by line to runLine, and each command there
 * drives the stage, lets frames pass or checks what it finds. Failures travel as a thrown
 * ScriptError up to runText, which turns them into the failure text and the exit code: 0 for a
 * pass, 1 for an expectation not met, 2 for a broken script or a listener that threw. Commands
 * that set the scene up have to come before start.
 */
#include "platform/headless/ScriptRunner.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/core/ListenerFaults.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/headless/TreeQuery.h"
#include "platform/render/Renderer.h"
#include "platform/services/SavedState.h"
#include "platform/services/SystemFacts.h"
#include "platform/timeline/SymbolLibrary.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Code 1 is an expectation the game did not meet; scriptError throws code 2 for the rest.
struct ScriptError {
  int code;
  std::string text;
};

[[noreturn]] void scriptError(const std::string& text) { throw ScriptError{2, text}; }

std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

double number(const std::string& s) {
  double v = 0;
  try {
    size_t used = 0;
    v = std::stod(s, &used);
    // stod stops at the first character it can't use: "12px" gives 12 with 2 of 4 characters used,
    // and is refused here.
    if (used != s.size()) throw std::invalid_argument(s);
  } catch (...) {
    scriptError("not a number: " + s);
  }
  // stod also reads "inf" and "nan", which would slip through or upset later range checks.
  if (!std::isfinite(v)) scriptError("not a finite number: " + s);
  return v;
}

// Every number a command takes has a range; out of it the script is wrong, not the game.
double number(const std::string& s, double lo, double hi, const char* what) {
  double v = number(s);
  if (v < lo || v > hi) {
    std::ostringstream msg;
    msg << what << " " << s << " is out of range (" << lo << " to " << hi << ")";
    scriptError(msg.str());
  }
  return v;
}

int whole(const std::string& s, double lo, double hi, const char* what) {
  double v = number(s, lo, hi, what);
  // "3.0" and "1e3" pass, "2.5" does not. The cast is in range because the callers' bounds all fit
  // an int.
  if (v != std::floor(v)) scriptError(std::string(what) + " " + s + " is not a whole number");
  return int(v);
}

constexpr double MAX_SIDE = 16384;        // stage pixels
constexpr double MAX_COORD = 1e10;        // stage pixels; the stage holds pointers to its edges
constexpr double MAX_WAIT_MS = 86400000;  // a day of virtual time
constexpr double MAX_FRAMES = 2000000;
int pointerId(const std::string& s) { return whole(s, INT_MIN, INT_MAX, "pointer id"); }

// The rest of the line after `n` tokens, as written.
std::string restAfter(const std::string& line, size_t n) {
  // Tokens lose the spacing between words, so free text is cut from the line instead: for "set
  // title Big  Sun" and n = 2 the result is "Big  Sun" with both spaces. A line that ends within
  // the skipped tokens gives an empty string.
  size_t pos = 0;
  for (size_t i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? "" : line.substr(pos);
}

bool compare(const Value& found, const std::string& op, const std::string& want) {
  if (found.is_number()) {
    double a = found.get<double>(), b = number(want);
    // Only ==, !=, <= and >= allow for rounding; < and > are exact. So 5.0000005 passes both "<=
    // 5" and "> 5".
    const double eps = 1e-6;
    if (op == "==") return std::abs(a - b) <= eps;
    if (op == "!=") return std::abs(a - b) > eps;
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b + eps;
    if (op == ">=") return a >= b - eps;
    scriptError("unknown operator " + op);
  }
  // Anything but a number is compared as text, so a script writes true, false or null as plain
  // words.
  std::string text = found.is_string() ? found.get<std::string>()
                     : found.is_boolean() ? (found.get<bool>() ? "true" : "false")
                     : found.is_null() ? "null"
                                       : found.dump();
  if (op == "==") return text == want;
  if (op == "!=") return text != want;
  scriptError("operator " + op + " needs a number, found " + text);
}

// A log entry holds every field of `want` (numbers within 1e-6), whatever else it has.
bool holdsFields(const Value& entry, const Value& want) {
  // The tolerance reaches only the top-level numbers; nested objects and arrays must be equal. An
  // empty object matches every entry.
  for (auto& [key, value] : want.items()) {
    auto it = entry.find(key);
    if (it == entry.end()) return false;
    if (value.is_number() && it->is_number()) {
      if (std::abs(it->get<double>() - value.get<double>()) > 1e-6) return false;
    } else if (*it != value) {
      return false;
    }
  }
  return true;
}
}  // namespace

ScriptRunner::ScriptRunner(Stage& stage, RootFactory factory, std::string outDir)
    : stage_(stage), factory_(std::move(factory)), outDir_(std::move(outDir)) {
  Clock::instance().setVirtual(true);
  // Runs keep their saved state under the output folder, fresh each run, never the player's.
  auto& settings = Settings::instance();
  // A save folder that is already set is used as it stands; only the runner's own folder is
  // emptied.
  if (settings.getString("saveDir").empty()) {
    fs::path dir = fs::path(outDir_) / ".runner-save";
    std::error_code ec;
    fs::remove_all(dir, ec);
    settings.set("saveDir", dir.string());
  }
}

ScriptRunner::~ScriptRunner() {
  // The sink holds a pointer to this runner and must not outlive it.
  if (logSink_) EventLog::instance().removeSink(logSink_);
}

double ScriptRunner::frameMs() const {
  // A rate that is not finite or lies outside 1 to 240 counts as 24, about 41.67 ms a frame, so
  // the division can't meet zero. It is read again for each frame, so a rate the game changes
  // takes effect at the next one.
  double fps = std::isfinite(stage_.frameRate) && stage_.frameRate >= 1 && stage_.frameRate <= 240 ? stage_.frameRate : 24;
  return 1000.0 / fps;
}

void ScriptRunner::runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    // The clock moves first, so the frame's code sees the new time.
    Clock::instance().advance(frameMs());
    FrameLoop::instance().runFrame();
  }
}

// A listener or frame script that threw fails the run, naming who threw.
void ScriptRunner::failOnListenerFault() {
  if (auto fault = ListenerFaults::instance().take()) scriptError(*fault);
}

void ScriptRunner::waitMs(double ms) {
  // At 24 frames a second a wait of 100 ms runs three frames and ends at 125. The small margin
  // below keeps a rounding error from adding a frame when the time comes out even.
  const double end = Clock::instance().now() + ms;
  // Frames run until the time has passed; the last one may end past it, as a real frame would.
  while (Clock::instance().now() + 1e-9 < end) runFrames(1);
}

long long ScriptRunner::mostDrawn(int n, std::string& where) {
  int w = stage_.stageWidth(), h = stage_.stageHeight();
  if (!frame_) frame_ = std::make_unique<Renderer>(w, h);
  if (frame_->width() != w || frame_->height() != h) frame_->resize(w, h);
  // This takes up what changed before the count, so the first frame is charged only with its own
  // changes.
  frame_->renderChanges(stage_);  // from the screen as it stands
  long long most = 0;
  for (int i = 0; i < n; ++i) {
    runFrames(1);
    failOnListenerFault();
    frame_->renderChanges(stage_);
    long long drawn = 0;
    std::ostringstream at;
    for (const PixelRect& r : frame_->lastChange().changed) {
      drawn += r.area();
      at << " " << r.w << "x" << r.h << "+" << r.x << "+" << r.y;
    }
    // The largest single frame counts, not the sum, and the earliest wins a tie: areas of 300, 900
    // and 900 name frame 2. With nothing drawn, where is left as it was.
    if (drawn > most) most = drawn, where = "frame " + std::to_string(i + 1) + ":" + at.str();
  }
  return most;
}

void ScriptRunner::start(const std::string& className) {
  if (started_) scriptError("start given twice");
  // Settings are final now: the stage poses as the device they describe.
  stage_.touchSupported = SystemFacts::touchSupported();
  Random::instance().seedAtStartUp();
  // The root is made after the touch flag and the random seed are set, so its constructor already
  // runs under them.
  root_ = factory_ ? factory_(className) : nullptr;
  if (!root_) scriptError("cannot create root class '" + className + "'");
  started_ = true;
  stage_.addChild(root_);
}

std::string ScriptRunner::outPath(const std::string& file) const {
  fs::path p(file);
  if (p.is_relative()) p = fs::path(outDir_) / p;
  std::error_code ec;
  // An error here is passed over; the callers report it when the file itself can't be written.
  fs::create_directories(p.parent_path(), ec);
  return p.string();
}

void ScriptRunner::openLog(const std::string& path) {
  logFile_ = std::make_unique<std::ofstream>(path);
  if (!*logFile_) scriptError("cannot write " + path);
  auto line = [this](const LogEntry& e) {
    Value v = e.fields;
    v["t"] = e.t;
    v["kind"] = e.kind;
    *logFile_ << v.dump() << "\n";
    logFile_->flush();
  };
  // Entries logged before this command are written first, so a log opened late still has what the
  // event log holds.
  for (auto& e : EventLog::instance().entries()) line(e);
  // Without this a second log command would leave two sinks, each writing every entry to the new
  // file.
  if (logSink_) EventLog::instance().removeSink(logSink_);
  logSink_ = EventLog::instance().addSink(line);
}

// Reads "@path" as the centre of that node's bounds, or two numbers, and moves i past the one or
// two tokens used. That lets a caller go on from i whichever form was given.
Point ScriptRunner::parsePoint(const std::vector<std::string>& t, size_t& i) {
  if (i >= t.size()) scriptError("missing point");
  if (t[i][0] == '@') {
    DisplayObject* n = findByPath(stage_, t[i]);
    if (!n) scriptError("no node at " + t[i]);
    ++i;
    Rectangle b = n->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  if (i + 1 >= t.size()) scriptError("a point needs X and Y");
  Point p{number(t[i], -MAX_COORD, MAX_COORD, "x"), number(t[i + 1], -MAX_COORD, MAX_COORD, "y")};
  i += 2;
  return p;
}

void ScriptRunner::runLine(const std::string& line) {
  auto t = tokens(line);
  // A # marks a comment only as the first character of the first word; later in a line it is plain
  // text.
  if (t.empty() || t[0][0] == '#') return;
  const std::string& cmd = t[0];
  auto need = [&](size_t n) {
    if (t.size() < n + 1) scriptError(cmd + " needs " + std::to_string(n) + " argument(s)");
  };
  auto beforeStart = [&] {
    if (started_) scriptError(cmd + " must come before start");
  };
  if (cmd == "stage") {
    need(2);
    beforeStart();
    stage_.resize(whole(t[1], 1, MAX_SIDE, "width"), whole(t[2], 1, MAX_SIDE, "height"));
  } else if (cmd == "set") {
    need(2);
    beforeStart();
    std::string value = restAfter(line, 2);
    if (!Settings::instance().setFromText(t[1], value)) scriptError("bad setting " + t[1] + " " + value);
    // The stage keeps its own frame rate, and frameMs reads that one, so the setting has to be
    // carried over.
    if (t[1] == "frameRate") stage_.frameRate = Settings::instance().getNumber("frameRate");
  } else if (cmd == "saved") {
    // A saved-state file as a launch would find it (a flag set in an earlier run).
    need(2);
    beforeStart();
    // Parsing is told not to throw; bad JSON gives a discarded value, which fails the object check
    // below.
    Value fields = Value::parse(restAfter(line, 2), nullptr, false);
    if (!fields.is_object()) scriptError("saved needs a JSON object, got " + restAfter(line, 2));
    auto file = SavedState::open(t[1]);
    file->update(fields);
    file->flush();
  } else if (cmd == "library") {
    need(1);
    beforeStart();
    if (SymbolLibrary::instance().loadDirectory(t[1]) == 0) scriptError("no art loaded from " + t[1]);
  } else if (cmd == "start") {
    start(t.size() > 1 ? t[1] : "");
  } else if (cmd == "wait") {
    need(1);
    waitMs(number(t[1], 0, MAX_WAIT_MS, "wait"));
  } else if (cmd == "frames") {
    need(1);
    runFrames(whole(t[1], 0, MAX_FRAMES, "frames"));
  } else if (cmd == "down" || cmd == "move" || cmd == "up") {
    need(2);
    int id = pointerId(t[1]);
    size_t i = 2;
    Point p = parsePoint(t, i);
    if (cmd == "down") stage_.pointerDown(id, p.x, p.y);
    else if (cmd == "move") stage_.pointerMove(id, p.x, p.y);
    else stage_.pointerUp(id, p.x, p.y);
  } else if (cmd == "tap") {
    need(1);
    size_t i = 1;
    Point p = parsePoint(t, i);
    // The id is optional and follows the point, wherever that ended. Press and release come with
    // no frame between them.
    int id = i < t.size() ? pointerId(t[i]) : MOUSE_POINTER_ID;
    stage_.pointerDown(id, p.x, p.y);
    stage_.pointerUp(id, p.x, p.y);
  } else if (cmd == "drag") {
    need(4);
    int id = pointerId(t[1]);
    size_t i = 2;
    // Both ends are worked out before the press, so a node that moves during the drag does not
    // shift the goal.
    Point a = parsePoint(t, i);
    Point b = parsePoint(t, i);
    if (i >= t.size()) scriptError("drag needs a duration");
    double ms = number(t[i], 0, MAX_WAIT_MS, "drag time");
    stage_.pointerDown(id, a.x, a.y);
    // 100 ms at 24 frames a second is 2.4 frames, so 3 steps, at one third, two thirds and the
    // end. A drag of 0 ms still gets one step, and the last step lands on b.
    int steps = std::max(1, int(std::ceil(ms / frameMs())));
    for (int k = 1; k <= steps; ++k) {
      runFrames(1);
      double f = double(k) / steps;
      stage_.pointerMove(id, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
    }
    stage_.pointerUp(id, b.x, b.y);
  } else if (cmd == "deactivate") {
    stage_.deactivate();
  } else if (cmd == "activate") {
    stage_.activate();
  } else if (cmd == "resize") {
    need(2);
    stage_.resize(whole(t[1], 1, MAX_SIDE, "width"), whole(t[2], 1, MAX_SIDE, "height"));
  } else if (cmd == "shot") {
    need(1);
    std::string path = outPath(t[1]);
    if (!saveStagePNG(stage_, path)) scriptError("cannot write " + path);
  } else if (cmd == "dump") {
    need(1);
    std::string path = outPath(t[1]);
    std::ofstream out(path);
    if (!out) scriptError("cannot write " + path);
    out << dumpTree(stage_).dump(1) << "\n";
  } else if (cmd == "log") {
    need(1);
    openLog(outPath(t[1]));
  } else if (cmd == "expect") {
    need(3);
    std::string want = t.size() > 4 ? restAfter(line, 4) : "";
    if (t.size() < 5 && t[2] != "exists") scriptError("expect needs PATH FIELD OP VALUE");
    if (t.size() < 5) want = "true";
    DisplayObject* n = findByPath(stage_, t[1]);
    Value found = readField(n, t[2]);
    // A null may come from a misspelt field, which is the script's error, or from a known field
    // with nothing in it, which goes on to be compared as the word null.
    if (found.is_null() && t[2] != "parent" && t[2] != "exists" && n) {
      static const char* known[] = {"visible", "frame", "x", "y", "alpha", "scaleX", "scaleY", "rotation",
                                    "numChildren", "stageX", "stageY", "stageWidth", "stageHeight",
                                    "class", "name", "parent"};
      bool isKnown = false;
      for (auto* k : known) isKnown |= t[2] == k;
      if (!isKnown) scriptError("unknown field " + t[2]);
    }
    // A missing node fails the expectation with code 1, except where exists asks about just that.
    if (!n && t[2] != "exists") throw ScriptError{1, "no node at " + t[1]};
    std::string op = t.size() > 3 ? t[3] : "==";
    if (!compare(found, op, want))
      throw ScriptError{1, t[1] + " " + t[2] + " " + op + " " + want + ", found " +
                               (found.is_string() ? found.get<std::string>() : found.dump())};
  } else if (cmd == "expect-drawn") {
    need(3);
    std::string where;
    // The check runs these frames itself, so the game has moved on by that many when the next line
    // is read.
    long long most = mostDrawn(whole(t[1], 1, MAX_FRAMES, "frames"), where);
    if (!compare(Value(double(most)), t[2], t[3]))
      throw ScriptError{1, "drawn " + t[2] + " " + t[3] + ", found " + std::to_string(most) + " (" + where + ")"};
  } else if (cmd == "clear-log") {
    // Later log expectations see only what comes after; a log file keeps everything.
    EventLog::instance().clear();
  } else if (cmd == "expect-log" || cmd == "expect-no-log") {
    std::string text = restAfter(line, 1);
    if (text.empty()) scriptError(cmd + " needs a text");
    // A JSON object is matched field by field; any other text as a piece of the entry's JSON.
    std::optional<Value> fields;
    if (text.front() == '{') {
      fields = Json::parse(text);
      if (!fields || !fields->is_object()) scriptError(cmd + " with an object that does not parse: " + text);
    }
    bool seen = false;
    for (auto& e : EventLog::instance().entries()) {
      // The kind joins the fields so that both ways of matching can see it; the time is not added.
      // The dump has no space after a colon, so the text "taps":1 is found while "taps": 1 is not.
      Value v = e.fields;
      v["kind"] = e.kind;
      if (fields ? holdsFields(v, *fields) : v.dump().find(text) != std::string::npos) {
        seen = true;
        break;
      }
    }
    if (seen != (cmd == "expect-log"))
      throw ScriptError{1, cmd == "expect-log" ? "no log entry holds: " + text : "a log entry holds: " + text};
  } else {
    scriptError("unknown command " + cmd);
  }
}

int ScriptRunner::runText(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  // Blank and comment lines count too, so the number in the failure text is the line's place in
  // the script.
  int number = 0;
  ListenerFaults::instance().take();  // a fault from before this script is not its own
  while (std::getline(in, line)) {
    ++number;
    try {
      runLine(line);
      // Checked after each line, so a fault is charged to the command that set it off.
      failOnListenerFault();
    } catch (const ScriptError& e) {
      // Gives, for example, "demo:12: expect failed: no node at @sun"; code 2 leaves out the
      // middle part.
      failure_ = name + ":" + std::to_string(number) + ": " + (e.code == 1 ? "expect failed: " : "") + e.text;
      return e.code;
    }
  }
  return 0;
}

int ScriptRunner::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    failure_ = "cannot read script " + path;
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return runText(ss.str(), path);
}

}  // namespace platform
