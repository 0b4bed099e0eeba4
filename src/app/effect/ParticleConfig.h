#pragma once
// The settings of a particle system: the defaults merged with what the caller gives. Points
// ("emitter", "emitterVariance", "gravity") merge field by field; anything else replaces its
// default; a name that is not recognised is traced as a warning and kept all the same.
#include <string>
#include <string_view>

#include "platform/core/Geom.h"
#include "platform/core/Value.h"

namespace app::effect {

class ParticleConfig {
 public:
  explicit ParticleConfig(const platform::Value& given = platform::Value::object());

  static const platform::Value& defaults();
  // Settings that drive the system, and those that are known but change nothing.
  static bool recognised(std::string_view name);

  // Typed reads; a value of the wrong type reads as the default (it was traced when given).
  double number(std::string_view key) const;
  bool flag(std::string_view key) const;
  platform::Point point(std::string_view key) const;
  // A setting that is either a number or a text ("" for none): its text.
  std::string text(std::string_view key) const;
  // The number a text holds (spaces around allowed); NaN for "" or anything else.
  static double numberFromText(const std::string& text);
  void setNumber(const std::string& key, double v) { values[key] = v; }
  void setPoint(const std::string& key, const platform::Point& p);

  platform::Value values = platform::Value::object();
};

}  // namespace app::effect
