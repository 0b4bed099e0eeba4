/*
 * Answers questions about the device by trying sources in turn: a setting, then the pose named by
 * the "device" setting, then what the machine reports, then a fixed default. Language has no pose
 * and goes from its setting to the environment; the application's id, version and aspect ratio
 * come from settings alone. Settings are read again on each call, so a change shows at the next
 * question. The machine's dpi and touch state are shared and stay empty until a setter fills them.
 */
#include "platform/services/SystemFacts.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace platform {

namespace {

// Poses for tests and demos: the texts the game's platform tests look for ("iOS" in the
// manufacturer, "x86_64" or "i386" in the OS of a simulator, "Android", "Windows").
struct DevicePose {
  const char* name;
  const char* manufacturer;
  const char* os;
  double dpi;
  bool touch;
};

// pose() compares these names exactly, case included.
constexpr DevicePose kPoses[] = {
    {"ios-phone", "Mobile iOS", "iOS 16.4 arm64", 326, true},
    {"ios-tablet", "Mobile iOS", "iOS 16.4 arm64", 264, true},
    {"ios-simulator", "Mobile iOS", "iOS 16.4 x86_64", 326, true},
    {"android-phone", "Mobile Android", "Android 13 aarch64", 420, true},
    {"android-tablet", "Mobile Android", "Android 13 aarch64", 320, true},
    {"desktop-linux", "Desktop Linux", "Linux x86_64", 96, false},
    {"desktop-windows", "Desktop Windows", "Windows 10 x86_64", 96, false},
};

// An empty optional means that nobody has reported the fact, which is different from a reported
// false.
struct MachineState {
  std::optional<double> dpi;
  std::optional<bool> touch;
};

MachineState& machine() {
  static MachineState m;
  return m;
}

// The getters may be asked again and again, so each distinct text is logged a single time per
// process.
void traceOnce(const std::string& text) {
  static std::set<std::string> seen;
  if (seen.insert(text).second) trace("[SystemFacts] " + text);
}

// Null means no pose, either because none is set or because the name is unknown; callers then go
// on to the machine.
const DevicePose* pose() {
  std::string name = Settings::instance().getString("device");
  if (name.empty()) return nullptr;
  for (const auto& p : kPoses)
    if (name == p.name) return &p;
  traceOnce("unknown device pose \"" + name + "\" ignored");
  return nullptr;
}

// Asks the system once and keeps the answer. The leading :: below is needed to reach the system
// function instead of this one. After a failure the fields are empty texts, which the callers
// check for.
const utsname& uname() {
  static utsname u = [] {
    utsname v{};
    if (::uname(&v) != 0) v = utsname{};
    return v;
  }();
  return u;
}

std::string setting(const char* key) { return Settings::instance().getString(key); }

std::string lower(std::string s) {
  // The cast matters: tolower is undefined for negative char values, which bytes above 127 can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// True for an empty text, so callers check the length as well.
bool allAlpha(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string SystemFacts::manufacturer() {
  if (auto s = setting("manufacturer"); !s.empty()) return s;
  if (auto* p = pose()) return p->manufacturer;
  std::string sys = uname().sysname;
  return "Desktop " + (sys.empty() ? std::string("Linux") : sys);
}

// Joins system name, release and machine with spaces and leaves out empty ones, giving the form
// "Linux 6.1.0 x86_64".
std::string SystemFacts::os() {
  if (auto s = setting("os"); !s.empty()) return s;
  if (auto* p = pose()) return p->os;
  const auto& u = uname();
  std::string s = u.sysname;
  for (const char* part : {u.release, u.machine})
    if (*part) s += (s.empty() ? "" : " ") + std::string(part);
  return s.empty() ? "Linux" : s;
}

std::string SystemFacts::language() {
  // A given setting is final: if it makes no sense the result is "en-US", and the environment is
  // not consulted.
  if (auto s = setting("language"); !s.empty()) return normaliseLanguage(s);
  return normaliseLanguage(localeFromEnvironment());
}

double SystemFacts::dpi() {
  // Zero and negative values count as not given, here and for the machine's own report.
  if (double d = Settings::instance().getNumber("dpi"); d > 0) return d;
  if (auto* p = pose()) return p->dpi;
  if (machine().dpi && *machine().dpi > 0) return *machine().dpi;
  return 72;
}

bool SystemFacts::touchSupported() {
  std::string t = lower(setting("touch"));
  if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
  if (t == "false" || t == "no" || t == "off" || t == "0") return false;
  // An unknown text is logged and then treated like "auto".
  if (!t.empty() && t != "auto") traceOnce("setting \"touch\" wants auto, true or false, got \"" + t + "\"");
  if (auto* p = pose()) return p->touch;
  // Headless runs pose as the phones and tablets the game is made for.
  return machine().touch.value_or(true);
}

std::string SystemFacts::appId() { return setting("appId"); }
std::string SystemFacts::appVersion() { return setting("appVersion"); }
std::string SystemFacts::aspectRatio() { return setting("aspectRatio"); }

void SystemFacts::setMachineDpi(double d) { machine().dpi = d; }
void SystemFacts::setMachineTouch(bool t) { machine().touch = t; }
// Back to the state before any report, so dpi() and touchSupported() fall to their defaults.
void SystemFacts::clearMachine() { machine() = MachineState{}; }

// Splits at "_" or "-", then accepts a language of 2 or 3 letters followed by scripts and regions.
// "zh_hant_tw" becomes "zh-Hant-TW" and "es_419" becomes "es-419". A single part that fits neither
// form, even an empty one as in "en__US", turns the whole result into the fallback.
std::string SystemFacts::normaliseLanguage(std::string_view locale) {
  const std::string fallback = "en-US";
  // Drop the codeset and modifier: "zh_CN.UTF-8@pinyin" -> "zh_CN".
  auto cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  if (locale.empty() || locale == "C" || locale == "POSIX") return fallback;

  std::vector<std::string> parts;
  std::string cur;
  for (char c : locale) {
    if (c == '_' || c == '-') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last part has no separator after it. This also guarantees that parts[0] exists.
  parts.push_back(cur);

  const std::string& lang = parts[0];
  if (lang.size() < 2 || lang.size() > 3 || !allAlpha(lang)) return fallback;
  std::string out = lower(lang);
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = parts[i];
    bool script = p.size() == 4 && allAlpha(p);
    // A region is two letters, or three characters starting with a digit.
    bool region = (p.size() == 2 && allAlpha(p)) || (p.size() == 3 && std::isdigit(static_cast<unsigned char>(p[0])));
    if (!script && !region) return fallback;
    p = lower(p);
    if (script) {
      p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    } else {
      for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    out += "-" + p;
  }
  return out;
}

std::string SystemFacts::localeFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable that is set but empty counts as unset, so the next one is tried.
    if (v && *v) return v;
  }
  return "";
}

}  // namespace platform
