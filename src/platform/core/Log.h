#pragma once
// Debug traces and the event log (sounds, links, native calls, saves, requests, traces).
// Every entry goes to the registered sinks; the headless runner writes them as JSON lines.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

struct LogEntry {
  double t = 0;          // clock milliseconds
  std::string kind;      // "trace", "sound", "url", "native", "save", "request", ...
  Value fields;          // an object; traces carry {"text": ...}
};

class EventLog {
 public:
  static EventLog& instance();
  void record(const std::string& kind, Value fields);
  void trace(const std::string& text);
  using Sink = std::function<void(const LogEntry&)>;
  int addSink(Sink sink);
  void removeSink(int id);
  // Recent entries kept in memory for tests and `expect-log`.
  const std::vector<LogEntry>& entries() const { return entries_; }
  void clear() { entries_.clear(); }
  bool echoTraces = false;  // also print traces on stderr

 private:
  std::vector<LogEntry> entries_;
  std::vector<std::pair<int, Sink>> sinks_;
  int nextSink_ = 1;
};

// A plain debug trace.
void trace(const std::string& text);

// Outside text (an address, a reply's field) cut to a length a trace line can carry, with its
// full length told, so a huge value is never traced or logged whole.
inline std::string clipped(const std::string& s, size_t max = 200) {
  if (s.size() <= max) return s;
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return s.substr(0, cut) + "... (" + std::to_string(s.size()) + " bytes)";
}

namespace detail {
inline void appendAll(std::string&) {}
template <class A, class... R>
void appendAll(std::string& s, const A& a, const R&... r) {
  if constexpr (std::is_convertible_v<A, std::string_view>) {
    s += std::string_view(a);
  } else if constexpr (std::is_same_v<A, bool>) {
    s += a ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<A>) {
    s += Value(a).dump();
  } else {
    s += Value(a).dump();
  }
  if constexpr (sizeof...(R) > 0) s += ' ';
  appendAll(s, r...);
}
}  // namespace detail

// "[" + tag + "] " + arguments, space separated: the game's class-tagged trace.
template <class... A>
void traceTagged(const std::string& tag, const A&... args) {
  std::string s = "[" + tag + "] ";
  detail::appendAll(s, args...);
  trace(s);
}

}  // namespace platform
