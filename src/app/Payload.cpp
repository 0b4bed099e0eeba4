/*
 * Reads and writes the two stores of a payload, plain values and object references. The typed
 * reads never convert: a number stored as text yields the fallback. The setters replace an earlier
 * entry and return the payload, so calls can be chained.
 */
#include "app/Payload.h"

namespace app {

bool Payload::has(std::string_view key) const {
  // The stores are separate, so one key may be present in both.
  return values.contains(key) || objects.count(key) > 0;
}

double Payload::number(std::string_view key, double fallback) const {
  auto it = values.find(key);
  return it != values.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string Payload::text(std::string_view key, const std::string& fallback) const {
  auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Payload::flag(std::string_view key, bool fallback) const {
  auto it = values.find(key);
  return it != values.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

platform::Point Payload::point(std::string_view key, platform::Point fallback) const {
  auto it = values.find(key);
  if (it == values.end() || !it->is_object()) return fallback;
  auto x = it->find("x"), y = it->find("y");
  // Both coordinates must be numbers: {"x": 3} alone gives the whole fallback, not a point with y
  // filled in.
  if (x == it->end() || y == it->end() || !x->is_number() || !y->is_number()) return fallback;
  return {x->get<double>(), y->get<double>()};
}

Payload& Payload::set(const std::string& key, platform::Value v) {
  values[key] = std::move(v);
  return *this;
}

Payload& Payload::setPoint(const std::string& key, const platform::Point& p) {
  values[key] = platform::Value{{"x", p.x}, {"y", p.y}};
  return *this;
}

Payload& Payload::setObject(const std::string& key, std::shared_ptr<platform::Object> o) {
  objects[key] = std::move(o);
  return *this;
}

}  // namespace app
