#include "platform/core/Settings.h"

#include <set>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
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

Settings::Settings() : defaults_(settingsDefaults()), values_(defaults_) {}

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
  values_[key] = v;
  return true;
}

bool Settings::setFromText(const std::string& key, const std::string& text) {
  auto it = defaults_.find(key);
  auto parsed = Json::parse(text);
  Value v = parsed ? std::move(*parsed) : Value(text);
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

bool Settings::getBool(const std::string& key) const {
  const Value& v = get(key);
  return v.is_boolean() && v.get<bool>();
}

}  // namespace platform
