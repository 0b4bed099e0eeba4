#pragma once
// Turns one symbol's resolved JSON (base and params already applied) into frame tables. Each
// bad field is traced with file, symbol and field; a bad child or action is skipped, a bad
// symbol-wide field makes the whole symbol unusable.
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/timeline/Symbol.h"

namespace platform {

class SymbolBuilder {
 public:
  SymbolBuilder(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  // Null when the symbol cannot be used at all.
  std::shared_ptr<Symbol> build(const Value& body);
  int errors() const { return errors_; }
  // The trace text of an error (also used by the library for its own errors).
  static std::string message(const std::string& file, const std::string& symbol, const std::string& field,
                             const std::string& what);

 private:
  void report(const std::string& file, const std::string& field, const std::string& what);
  void parseChild(Symbol& s, const Value& c, const std::string& field, bool& seenObject);
  void parseActions(Symbol& s, const Value& actions);
  std::string name_, file_;
  int errors_ = 0;
};

}  // namespace platform
