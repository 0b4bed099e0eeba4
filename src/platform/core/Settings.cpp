/*
 * Holds the program's settings as one table that starts as a copy of the defaults and is changed
 * through set. File entries and script text both end in set, which checks the key, then the kind,
 * then the range, so a stored value has its default's kind. The typed getters read through get and
 * turn a missing or mismatched value into an empty or zero one.
 */
#include "platform/core/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// All numbers count as one kind, so a default written 1 accepts 0.5.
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

// The members are set up in the header's order, so defaults_ is ready when values_ copies it.
Settings::Settings() : defaults_(settingsDefaults()), ranges_(settingsRanges()), values_(defaults_) {}

void Settings::reset() { values_ = defaults_; }

bool Settings::set(const std::string& key, const Value& v) {
  auto it = defaults_.find(key);
  if (it == defaults_.end()) {
    reportOnce(key, "unknown setting \"" + key + "\" ignored");
    return false;
  }
  if (!sameKind(*it, v)) {
    reportOnce(key, "setting \"" + key + "\" wants " + it->type_name() + ", got " + v.type_name() + "; ignored");
    return false;
  }
  if (v.is_number()) {
    double d = v.get<double>(), lo = INT_MIN, hi = INT_MAX;
    if (auto r = ranges_.find(key); r != ranges_.end()) lo = (*r)[0].get<double>(), hi = (*r)[1].get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
      reportOnce(key, "setting \"" + key + "\" wants a number from " + Json::stringify(lo) + " to " +
                          Json::stringify(hi) + ", got " + Json::stringify(v) + "; the default " +
                          Json::stringify(*it) + " stays");
      // An earlier override is dropped too: frameRate 60 followed by 500 ends at 24. The result is
      // true, since the key was known and the table written.
      values_[key] = *it;
      return true;
    }
  }
  values_[key] = v;
  return true;
}

bool Settings::setFromText(const std::string& key, const std::string& text) {
  auto it = defaults_.find(key);
  auto parsed = Json::parse(text);
  Value v = parsed ? std::move(*parsed) : Value(text);
  // Text that happens to parse, such as 123 for appStoreId, stays text when the setting is a
  // string.
  if (it != defaults_.end() && it->is_string() && !v.is_string()) v = text;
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
  // Entries stand alone: one that set refuses doesn't stop the rest or change the result.
  for (auto& [k, val] : v->items()) set(k, val);
  return true;
}

bool Settings::has(const std::string& key) const { return values_.contains(key); }

const Value& Settings::get(const std::string& key) const {
  static const Value null;
  auto it = values_.find(key);
  if (it == values_.end()) {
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
  // Clamped first, since converting a double outside int's range is undefined; filmMaxBytes,
  // 4294967296 by default, reads as 2147483647.
  return std::isfinite(d) ? int(std::clamp(d, double(INT_MIN), double(INT_MAX))) : 0;
}

bool Settings::getBool(const std::string& key) const {
  const Value& v = get(key);
  return v.is_boolean() && v.get<bool>();
}

}  // namespace platform
