#pragma once
// Base of everything that registers callbacks: it carries a life token that callbacks hold
// weakly, so a callback whose object is gone is skipped rather than called.
#include <memory>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object& o) : std::enable_shared_from_this<Object>(o), life_(std::make_shared<char>(0)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  std::weak_ptr<void> lifeToken() const { return life_; }
  // The class name that the art and the registry know this object by.
  virtual std::string qualifiedName() const;

  // Numeric properties by name, for tweens and scripts; false when there is no such property.
  virtual bool getNumber(std::string_view key, double& out) const {
    (void)key, (void)out;
    return false;
  }
  virtual bool setNumber(std::string_view key, double value) {
    (void)key, (void)value;
    return false;
  }

  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

 private:
  std::shared_ptr<char> life_;
};

// A small bag of named numbers that tweens can drive (a counter, a progress value).
class ValueObject : public Object {
 public:
  std::map<std::string, double, std::less<>> values;
  double& operator[](const std::string& k) { return values[k]; }
  bool getNumber(std::string_view key, double& out) const override {
    auto it = values.find(key);
    if (it == values.end()) return false;
    out = it->second;
    return true;
  }
  bool setNumber(std::string_view key, double value) override {
    auto it = values.find(key);
    if (it == values.end()) values.emplace(std::string(key), value);
    else it->second = value;
    return true;
  }
};

// Readable class name of any object (demangled type name when it has no registered name).
std::string demangledTypeName(const std::type_info& t);

}  // namespace platform
