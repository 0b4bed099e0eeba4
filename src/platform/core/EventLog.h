#pragma once
// The event log (sounds, links, native calls, saves, requests, traces). Every entry goes to
// the registered sinks; the headless runner writes them as JSON lines.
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

}  // namespace platform
