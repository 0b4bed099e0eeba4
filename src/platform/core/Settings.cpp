/*
 * Holds the live settings as a copy of the defaults that overrides replace one entry at a time.
 * Files and script text both end in set, which checks key, kind and range, so the live table never
 * gains a key the defaults lack. The getters read that table and answer a missing key or another
 * type with null, "", 0 or false.
 */
#include "platform/core/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace platform {

namespace {
// Integers and fractions count as one kind, so masterVolume, whose default is the integer 1,
// accepts 0.5.
bool sameKind(const Value& a, const Value& b) {
  if (a.is_number() && b.is_number()) return true;
  return a.type() == b.type();
}
// Each problem is reported once per key.
void reportOnce(const std::string& key, const std::string& text) {
  static auto& seen = *new std::set<std::string>;
  if (seen.insert(key + "\n" + text).second) trace("[Settings] " + text);
}
}  // namespace

Settings& Settings::instance() {
  static Settings& s = *new Settings;
  return s;
}

struct Settings::Tables {
  Value defaults = settingsDefaults();
  Value ranges = settingsRanges();
  // Copied from defaults, so it must be declared after it.
  Value values = defaults;
};

Settings::Settings() : t_(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the complete Tables to delete it.
Settings::~Settings() = default;

const Value& Settings::all() const { return t_->values; }

void Settings::reset() { t_->values = t_->defaults; }

bool Settings::set(const std::string& key, const Value& v) {
  auto it = t_->defaults.find(key);
  if (it == t_->defaults.end()) {
    reportOnce(key, "unknown setting \"" + key + "\" ignored");
    return false;
  }
  if (!sameKind(*it, v)) {
    reportOnce(key, "setting \"" + key + "\" wants " + it->type_name() + ", got " + v.type_name() + "; ignored");
    return false;
  }
  if (v.is_number()) {
    double d = v.get<double>(), lo = INT_MIN, hi = INT_MAX;
    // Without a range entry the int limits above stay in force.
    if (auto r = t_->ranges.find(key); r != t_->ranges.end()) lo = (*r)[0].get<double>(), hi = (*r)[1].get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
      reportOnce(key, "setting \"" + key + "\" wants a number from " + Json::stringify(lo) + " to " +
                          Json::stringify(hi) + ", got " + Json::stringify(v) + "; the default " +
                          Json::stringify(*it) + " stays");
      // This also discards an earlier override: with frameRate at 60, setting 500 is outside 1 to
      // 240 and brings back 24. The result is true because the key and kind were accepted.
      t_->values[key] = *it;
      return true;
    }
  }
  t_->values[key] = v;
  return true;
}

bool Settings::setFromText(const std::string& key, const std::string& text) {
  auto it = t_->defaults.find(key);
  auto parsed = Json::parse(text);
  Value v = parsed ? std::move(*parsed) : Value(text);
  // A string setting keeps the raw text when it parses as something else: 123 for appStoreId stays
  // "123" rather than failing the kind check as a number.
  if (it != t_->defaults.end() && it->is_string() && !v.is_string()) v = text;
  return set(key, v);
}

bool Settings::loadFile(const std::string& path) {
  std::string why;
  auto v = Json::parseFile(path, &why, MAX_FILE_BYTES);
  if (!v) {
    trace("[Settings] cannot read " + path + ": " + why + "; ignored");
    return false;
  }
  if (!v->is_object()) {
    trace("[Settings] " + path + " is not a JSON object; ignored");
    return false;
  }
  // Entries stand alone: a refused one leaves the rest to apply, and the load still returns true.
  for (auto& [k, val] : v->items()) set(k, val);
  return true;
}

bool Settings::has(const std::string& key) const { return t_->values.contains(key); }

const Value& Settings::get(const std::string& key) const {
  static const Value null;
  auto it = t_->values.find(key);
  if (it == t_->values.end()) {
    reportOnce(key, "no setting \"" + key + "\"");
    return null;
  }
  return *it;
}

std::string Settings::getString(const std::string& key) const {
  const Value& v = get(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

double Settings::getNumber(const std::string& key) const {
  const Value& v = get(key);
  return v.is_number() ? v.get<double>() : 0.0;
}

int Settings::getInt(const std::string& key) const {
  double d = getNumber(key);
  // Clamped before the cast, since converting a double beyond int's range is undefined:
  // filmMaxBytes at 4294967296 reads as 2147483647. Fractions are cut toward zero.
  return std::isfinite(d) ? int(std::clamp(d, double(INT_MIN), double(INT_MAX))) : 0;
}

bool Settings::getBool(const std::string& key) const {
  const Value& v = get(key);
  return v.is_boolean() && v.get<bool>();
}

}  // namespace platform
