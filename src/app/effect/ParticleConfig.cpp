/*
 * Merges a caller's settings over a table of defaults and reads them back by type. The constructor
 * checks each value against the type of its default, so the table is also the schema. Refused
 * values are traced and leave the default in place, while unknown and inert names are stored
 * unchecked. The readers check types again, because the merged values are public and can be
 * changed later.
 */
#include "app/effect/ParticleConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "platform/core/Log.h"

namespace app::effect {

using platform::Value;

// The type of each entry decides what the constructor accepts: an object is a point, a boolean a
// flag, and the rest numbers unless numberOrText() lists the key.
const Value& ParticleConfig::defaults() {
  static const Value d = {
      {"emitter", {{"x", 0}, {"y", 0}}},
      {"emitterVariance", {{"x", 10}, {"y", 2}}},
      {"emitAngle", -90},
      {"emitAngleVariance", 30},
      {"speed", 100},
      {"gravity", {{"x", 0}, {"y", 40}}},
      {"lifespan", 5000},
      {"lifespanVariance", 700},
      {"startAlpha", 0.8},
      {"endAlpha", 1},
      {"startScale", 1},
      {"startScaleVars", 0},
      {"endScale", 1},
      {"endScaleVars", 0},
      {"fadeOut", 0},
      {"maxParticles", 50},
      {"startParticles", 10},
      {"createInterval", 100},
      {"createVars", 50},
      {"randomFrame", false},
      {"minX", ""},
      {"maxX", ""},
      {"minY", ""},
      {"maxY", ""},
  };
  return d;
}

// Settings of the editor format that this system takes without a warning and ignores.
static constexpr std::array<std::string_view, 37> INERT = {
    "radialAccelerationVariance", "duration", "startGreen", "tangentialAccelerationVariance",
    "startRed", "emitterType", "startBlueVariance", "endRed", "maxRadiusVariance", "startBlue",
    "minRadius", "minRadiusVariance", "endRedVariance", "blendFactorSource", "rotatePerSecond",
    "startSizeVariance", "blendFactorDestination", "rotatePerSecondVariance", "endSize",
    "startAlphaVariance", "endBlue", "startRedVariance", "endGreen", "endSizeVariance",
    "startRotation", "endBlueVariance", "startRotationVariance", "tangentialAcceleration",
    "engGreenVariance", "endRotation", "endAlphaVariance", "endRotationVariance", "maxRadius",
    "startGreenVariance", "speedVariance", "radialAcceleration", "startSize"};

// Settings given either as a number or as a text, "" meaning none.
static bool numberOrText(std::string_view key) {
  // Without this list these keys would reach the constructor's number-only branch, and "" would be
  // refused.
  return key == "endScale" || key == "minX" || key == "maxX" || key == "minY" || key == "maxY";
}

bool ParticleConfig::recognised(std::string_view name) {
  return defaults().contains(name) || std::find(INERT.begin(), INERT.end(), name) != INERT.end();
}

static void badSetting(const std::string& key, const std::string& expected, const Value& got) {
  platform::trace("[ParticleSystem] setting " + key + ": expected " + expected + ", got " + got.dump() +
                  " (default kept)");
}

ParticleConfig::ParticleConfig(const Value& given) {
  values = defaults();
  // Null counts as no settings and is silent; any other value that is not an object is traced.
  if (given.is_null()) return;
  if (!given.is_object()) {
    badSetting("(settings)", "an object of settings", given);
    return;
  }
  for (auto& [key, v] : given.items()) {
    if (!recognised(key)) {
      platform::trace("WARNING:无法识别的参数 [ " + key + " ]");
      values[key] = v;
      continue;
    }
    auto def = defaults().find(key);
    if (def == defaults().end()) {
      values[key] = v;  // known but inert
    } else if (def->is_object()) {
      if (!v.is_object()) {
        badSetting(key, "an object {x, y}", v);
        continue;
      }
      // Fields merge singly: {"y": 0} for gravity changes y from 40 to 0 and keeps the default x.
      for (auto& [field, fv] : v.items()) {
        if (fv.is_number()) values[key][field] = fv;
        else badSetting(key + "." + field, "a number", fv);
      }
    } else if (numberOrText(key)) {
      if (v.is_number() || v.is_string()) values[key] = v;
      else badSetting(key, "a number or a text", v);
    } else if (def->is_boolean()) {
      if (v.is_boolean()) values[key] = v;
      else if (v.is_number()) values[key] = v.get<double>() != 0;
      else badSetting(key, "true or false", v);
    } else if (v.is_number()) {
      values[key] = v;
    } else {
      badSetting(key, "a number", v);
    }
  }
}

// Falls back to the default, or to 0 where that is no number. An endScale of "" therefore reads as
// 1 here; use text() to see that it was left empty.
double ParticleConfig::number(std::string_view key) const {
  auto it = values.find(key);
  if (it != values.end() && it->is_number()) return it->get<double>();
  auto d = defaults().find(key);
  return d != defaults().end() && d->is_number() ? d->get<double>() : 0;
}

// A missing or mistyped flag reads as false, which agrees with randomFrame, the one boolean
// default.
bool ParticleConfig::flag(std::string_view key) const {
  auto it = values.find(key);
  return it != values.end() && it->is_boolean() && it->get<bool>();
}

platform::Point ParticleConfig::point(std::string_view key) const {
  auto it = values.find(key);
  if (it == values.end() || !it->is_object()) return {};
  // A missing or mistyped field reads as 0, not as the default's field.
  auto field = [&](const char* f) {
    auto fv = it->find(f);
    return fv != it->end() && fv->is_number() ? fv->get<double>() : 0.0;
  };
  return {field("x"), field("y")};
}

std::string ParticleConfig::text(std::string_view key) const {
  auto it = values.find(key);
  if (it == values.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  // Numbers become text so that bounds and endScale take one route through numberFromText(),
  // whichever form was given.
  if (it->is_number()) return it->dump();
  return "";
}

void ParticleConfig::setPoint(const std::string& key, const platform::Point& p) {
  // Replaces the whole point, so no field of the old one survives.
  values[key] = {{"x", p.x}, {"y", p.y}};
}

}  // namespace app::effect

namespace app::effect {

// The whole text must be one number: " 12.5 " gives 12.5, while "12px" and "" give NaN. Callers
// test for NaN to tell "none" from a real 0.
double ParticleConfig::numberFromText(const std::string& text) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  const char* s = text.c_str();
  while (std::isspace(static_cast<unsigned char>(*s))) ++s;
  if (!*s) return none;
  char* end = nullptr;
  const double v = std::strtod(s, &end);
  // strtod leaves end at the start when it could read no number, and its 0 must not pass for a
  // value.
  if (end == s) return none;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  return *end ? none : v;
}

}  // namespace app::effect
