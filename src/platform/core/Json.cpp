/*
 * Reads JSON under limits on size and nesting, and looks values up with fallbacks instead of
 * exceptions. parseFile() loads the text with readFile() and hands it to parse(), which checks
 * both limits before the library's parser runs; failures come back as an empty result and an
 * optional message. The keyed getters find a member through field() and, for text and numbers,
 * leave the type and range checks to the as... functions.
 */
#include "platform/core/Json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

namespace platform {

namespace {
// Counts open brackets in one pass without recursion, skipping those in strings: [{"a":"[["}]
// gives 2. Balance is not checked here; that is left to the parser.
int nestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is passed over, so an escaped quote does not end the
      // string.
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

// The pointer leads into v and is good only while v lives unchanged. Null stands for both a
// missing key and a v that is not an object.
const Value* field(const Value& v, const char* key) {
  if (!v.is_object()) return nullptr;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}
}  // namespace

std::optional<Value> Json::parse(std::string_view text, std::string* error, size_t maxBytes, bool comments) {
  // Comes first, so that an oversized text is not even scanned for depth.
  if (text.size() > maxBytes) {
    if (error) *error = "document larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  if (nestingDepth(text) > MAX_DEPTH) {
    if (error) *error = "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
    return std::nullopt;
  }
  try {
    return Value::parse(text.begin(), text.end(), nullptr, true, comments);
  } catch (const Value::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

bool Json::readFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
  out.clear();
  // Non-blocking, so that a FIFO standing at the name cannot hold the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::string("cannot open: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the file read. st starts
  // zeroed, so the message below reads a defined mode even when fstat fails.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    return false;
  }
  if (uint64_t(st.st_size) > maxBytes) {
    ::close(fd);
    error = "file larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  // The reported size is only a first guess; the loop reads on until the end of the file.
  out.resize(size_t(st.st_size));
  size_t done = 0;
  // A file that grows while read is still stopped at the cap.
  for (;;) {
    if (done == out.size()) {
      // The buffer may reach one byte past the cap, and that byte tells a full file from a larger
      // one. With a cap of 100, a file of 100 bytes ends with done = 100 and passes, while a
      // longer one reaches 101 and is refused.
      if (out.size() > maxBytes) break;
      out.resize(std::min(maxBytes + 1, out.size() + 65536));
    }
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before close(), which may change errno.
      error = std::string("cannot read: ") + std::strerror(errno);
      ::close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;
    done += size_t(n);
  }
  ::close(fd);
  if (done > maxBytes) {
    out.clear();
    error = "file larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  // Cuts off the part of the buffer that no read filled.
  out.resize(done);
  return true;
}

std::optional<Value> Json::parseFile(const std::string& path, std::string* error, size_t maxBytes) {
  std::string text, why;
  if (!readFile(path, text, why, maxBytes)) {
    if (error) *error = why;
    return std::nullopt;
  }
  return parse(text, error, maxBytes);
}

std::string Json::stringify(const Value& v) {
  // Invalid UTF-8 in a string is replaced rather than thrown on.
  return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string Json::asString(const Value& v, const std::string& fallback) {
  return v.is_string() ? v.get_ref<const std::string&>() : fallback;
}

double Json::asNumber(const Value& v, double fallback) {
  if (!v.is_number()) return fallback;
  double d = v.get<double>();
  return std::isfinite(d) ? d : fallback;
}

int Json::asInt(const Value& v, int fallback) {
  if (v.is_number_integer()) {
    // Unsigned values are checked as such, since a large one read as int64_t could turn negative
    // and pass the range test.
    if (v.is_number_unsigned()) {
      auto u = v.get<uint64_t>();
      return u <= uint64_t(INT_MAX) ? int(u) : fallback;
    }
    auto i = v.get<int64_t>();
    return i >= INT_MIN && i <= INT_MAX ? int(i) : fallback;
  }
  // NAN marks a value that is no usable number. 3.0 gives 3, while 3.5 gives the fallback; the
  // range is tested before the cast, which is undefined for a double outside int.
  double d = asNumber(v, NAN);
  return std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX ? int(d) : fallback;
}

std::string Json::str(const Value& v, const char* key, const std::string& fallback) {
  const Value* f = field(v, key);
  // A member of the wrong type gives the fallback just as a missing one does.
  return f ? asString(*f, fallback) : fallback;
}

double Json::num(const Value& v, const char* key, double fallback) {
  const Value* f = field(v, key);
  return f ? asNumber(*f, fallback) : fallback;
}

int Json::integer(const Value& v, const char* key, int fallback) {
  const Value* f = field(v, key);
  return f ? asInt(*f, fallback) : fallback;
}

bool Json::boolean(const Value& v, const char* key, bool fallback) {
  const Value* f = field(v, key);
  // Numbers and strings are not converted: 1 or "true" gives the fallback.
  return f && f->is_boolean() ? f->get<bool>() : fallback;
}

const Value& Json::array(const Value& v, const char* key) {
  // Static, so the returned reference outlives the call. When the key is found the reference leads
  // into v instead, and v must outlive its use.
  static const Value empty = Value::array();
  const Value* f = field(v, key);
  return f && f->is_array() ? *f : empty;
}

const Value& Json::object(const Value& v, const char* key) {
  static const Value empty = Value::object();
  const Value* f = field(v, key);
  // The shared empty object lets a caller chain lookups through a missing level and still reach
  // the fallbacks.
  return f && f->is_object() ? *f : empty;
}

}  // namespace platform
