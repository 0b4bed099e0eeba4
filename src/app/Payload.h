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
#include "platform/core/ValueFwd.h"

namespace app {

class Payload : public platform::Object {
 public:
  Payload();
  // Takes the fields of an object value (any other value gives none).
  explicit Payload(platform::Value v);
  ~Payload() override;

  // The plain values, an object.
  const platform::Value& values() const { return *values_; }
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

 private:
  // Held apart so that the files that only pass payloads on need not see the JSON header.
  std::unique_ptr<platform::Value> values_;
};

using PayloadPtr = std::shared_ptr<Payload>;

PayloadPtr makePayload();
PayloadPtr makePayload(platform::Value v);

}  // namespace app
