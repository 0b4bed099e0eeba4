#pragma once
// Settings: compiled-in defaults (SettingsDefaults.cpp) plus an optional JSON file and
// `set` lines of runner scripts. Unknown keys and values of the wrong type are reported once
// and ignored. A number outside its setting's range (settingsRanges) or not finite is
// reported and the setting falls back to its default. No default names an outside host:
// endpoints are empty until set.
#include <memory>
#include <string>

#include "platform/core/ValueFwd.h"

namespace platform {

class Settings {
 public:
  static Settings& instance();
  // A settings file is a page of overrides.
  static constexpr size_t MAX_FILE_BYTES = 1u << 20;
  // Loads a JSON object of overrides; returns false (with a trace) when it can't be read.
  bool loadFile(const std::string& path);
  // One override; the text is parsed as JSON when it parses and as a string otherwise.
  bool setFromText(const std::string& key, const std::string& text);
  bool set(const std::string& key, const Value& v);
  bool has(const std::string& key) const;
  const Value& get(const std::string& key) const;
  std::string getString(const std::string& key) const;
  double getNumber(const std::string& key) const;
  int getInt(const std::string& key) const;
  bool getBool(const std::string& key) const;
  // Back to the compiled-in defaults (tests).
  void reset();
  const Value& all() const;

 private:
  Settings();
  ~Settings();
  struct Tables;
  std::unique_ptr<Tables> t_;
};

// The compiled-in defaults, one table for the whole program.
Value settingsDefaults();
// {key: [lowest, highest]} for numeric settings.
Value settingsRanges();

}  // namespace platform
