#pragma once
// JSON text to values and back. A parse failure gives no value and the parser's message, so
// callers can trace it ("json parse error " + message).
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {

class Json {
 public:
  // Nesting deeper than this is refused before parsing: replies are shallow, and a deep one
  // would exhaust the stack where values are walked recursively.
  static constexpr int MAX_DEPTH = 512;

  static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
  static std::string stringify(const Value& v);
};

}  // namespace platform
