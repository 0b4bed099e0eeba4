#pragma once
// The one JSON reader for every document from outside the program: saves, settings, art,
// sound recipes, replies and downloaded files. A document deeper than MAX_DEPTH or longer
// than its size cap is refused before parsing, like a parse failure: no value and a message,
// so callers can trace it. Files are read only when they are regular files, without
// blocking, and never past the cap. The accessors below read fields of such documents
// without throwing: a missing field or one of another type gives the fallback.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {

class Json {
 public:
  // Our documents nest a few levels; a deep one would exhaust the stack wherever values are
  // copied, compared or written, which all recurse.
  static constexpr int MAX_DEPTH = 64;
  // The cap for art, settings and replies when the caller names none.
  static constexpr size_t MAX_BYTES = 32u << 20;

  // `comments` lets // and /* */ stand between values (hand-written recipe files).
  static std::optional<Value> parse(std::string_view text, std::string* error = nullptr,
                                    size_t maxBytes = MAX_BYTES, bool comments = false);
  // Reads and parses a file (see readFile).
  static std::optional<Value> parseFile(const std::string& path, std::string* error = nullptr,
                                        size_t maxBytes = MAX_BYTES);
  // The bytes of a regular file of at most maxBytes; false with a reason for anything else (a
  // missing file, a folder, a FIFO, a device, a file over the cap).
  static bool readFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes = MAX_BYTES);
  static std::string stringify(const Value& v);

  // Field readers that never throw. `v` may be anything; numbers must be finite.
  static std::string str(const Value& v, const char* key, const std::string& fallback = "");
  static double num(const Value& v, const char* key, double fallback = 0);
  // A whole number within int's range, else the fallback.
  static int integer(const Value& v, const char* key, int fallback = 0);
  static bool boolean(const Value& v, const char* key, bool fallback = false);
  // The field when it is an array (or object), else an empty one.
  static const Value& array(const Value& v, const char* key);
  static const Value& object(const Value& v, const char* key);
  // The same for a value itself.
  static std::string asString(const Value& v, const std::string& fallback = "");
  static double asNumber(const Value& v, double fallback = 0);
  static int asInt(const Value& v, int fallback = 0);
};

}  // namespace platform
