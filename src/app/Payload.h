#pragma once
// The one object that travels with a broadcast or an ExEvent: plain values (numbers, texts,
// points) plus references to live objects (the dragged view, a person). It is shared, so every
// callback of one broadcast sees the same object.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Geom.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace app {

class Payload : public platform::Object {
 public:
  Payload() = default;
  explicit Payload(platform::Value v) : values(v.is_object() ? std::move(v) : platform::Value::object()) {}

  platform::Value values = platform::Value::object();
  std::map<std::string, std::shared_ptr<platform::Object>, std::less<>> objects;

  bool has(std::string_view key) const;
  // Typed reads with a fallback for a missing or mistyped field.
  double number(std::string_view key, double fallback = 0) const;
  std::string text(std::string_view key, const std::string& fallback = "") const;
  bool flag(std::string_view key, bool fallback = false) const;
  // A point stored as {"x": .., "y": ..}.
  platform::Point point(std::string_view key, platform::Point fallback = {}) const;
  // The "message" field that a Listener sets to the broadcast's type.
  std::string message() const { return text("message"); }

  Payload& set(const std::string& key, platform::Value v);
  Payload& setPoint(const std::string& key, const platform::Point& p);
  Payload& setObject(const std::string& key, std::shared_ptr<platform::Object> o);
  template <class T>
  std::shared_ptr<T> object(std::string_view key) const {
    auto it = objects.find(key);
    return it == objects.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
  }
};

using PayloadPtr = std::shared_ptr<Payload>;

inline PayloadPtr makePayload(platform::Value v = platform::Value::object()) {
  return std::make_shared<Payload>(std::move(v));
}

}  // namespace app
