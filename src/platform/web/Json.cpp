/*
 * Parses and writes JSON through Value, turning parse errors into an empty result and refusing
 * text nested beyond MAX_DEPTH before the parser sees it.
 */
#include "platform/web/Json.h"

#include <algorithm>

namespace platform {

namespace {
// Counts open brackets outside strings: [{"a":"[["}] gives 2. A backslash skips the next
// character, so an escaped quote does not end the string.
int nestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}') --depth;
  }
  return deepest;
}
}  // namespace

// error may be null; on success it is left untouched.
std::optional<Value> Json::parse(std::string_view text, std::string* error) {
  if (nestingDepth(text) > MAX_DEPTH) {
    if (error) *error = "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
    return std::nullopt;
  }
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const Value::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Json::stringify(const Value& v) {
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace platform
