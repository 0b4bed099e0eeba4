/*
 * Stores plain values in one JSON object and live objects in a separate map. The value is kept an
 * object from construction on, which the keyed reads and writes below rely on. Reads leave the
 * payload unchanged and answer a mistyped field with the fallback.
 */
#include "app/Payload.h"

#include "platform/core/Value.h"

namespace app {

Payload::Payload() : values_(std::make_unique<platform::Value>(platform::Value::object())) {}

Payload::Payload(platform::Value v)
    : values_(std::make_unique<platform::Value>(v.is_object() ? std::move(v) : platform::Value::object())) {}

// Defined here because the unique_ptr needs the complete Value type to delete it, and the header
// only forward-declares that type.
Payload::~Payload() = default;

PayloadPtr makePayload() { return std::make_shared<Payload>(); }

PayloadPtr makePayload(platform::Value v) { return std::make_shared<Payload>(std::move(v)); }

bool Payload::has(std::string_view key) const {
  // True for a key in either store, whatever its type, so a typed read may still give its
  // fallback.
  return values_->contains(key) || objects.count(key) > 0;
}

double Payload::number(std::string_view key, double fallback) const {
  auto it = values_->find(key);
  return it != values_->end() && it->is_number() ? it->get<double>() : fallback;
}

std::string Payload::text(std::string_view key, const std::string& fallback) const {
  auto it = values_->find(key);
  return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Payload::flag(std::string_view key, bool fallback) const {
  auto it = values_->find(key);
  // Only a real boolean counts: a stored 1 gives the fallback.
  return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

platform::Point Payload::point(std::string_view key, platform::Point fallback) const {
  auto it = values_->find(key);
  if (it == values_->end() || !it->is_object()) return fallback;
  auto x = it->find("x"), y = it->find("y");
  // Both coordinates or neither: {"x": 3} alone gives the whole fallback, not a mixture.
  if (x == it->end() || y == it->end() || !x->is_number() || !y->is_number()) return fallback;
  return {x->get<double>(), y->get<double>()};
}

Payload& Payload::set(const std::string& key, platform::Value v) {
  (*values_)[key] = std::move(v);
  return *this;
}

Payload& Payload::setPoint(const std::string& key, const platform::Point& p) {
  (*values_)[key] = platform::Value{{"x", p.x}, {"y", p.y}};
  return *this;
}

Payload& Payload::setObject(const std::string& key, std::shared_ptr<platform::Object> o) {
  // A null pointer is stored as well; has then says true while object gives null.
  objects[key] = std::move(o);
  return *this;
}

}  // namespace app
