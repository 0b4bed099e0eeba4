/*
 * Keeps recorded entries in memory and hands each one to the registered sinks before record
 * returns. Traces, tagged ones included, pass through EventLog::trace into record, so sinks see
 * them as kind "trace" with a "text" field.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"

namespace platform {

EventLog& EventLog::instance() {
  static EventLog& log = *new EventLog;
  return log;
}

void EventLog::record(const std::string& kind, Value fields) {
  if (!fields.is_object()) fields = Value{{"value", fields}};
  LogEntry e{Clock::instance().now(), kind, std::move(fields)};
  // Drops the oldest half in one go, so trimming is rare: at 20001 entries, 10000 go and this one
  // makes 10002.
  if (entries_.size() > 20000) entries_.erase(entries_.begin(), entries_.begin() + 10000);
  entries_.push_back(e);
  auto sinks = sinks_;  // a sink may remove itself
  // Sinks get the local copy, which stays valid if one records again and entries_ is trimmed.
  for (auto& [id, sink] : sinks) sink(e);
}

void EventLog::trace(const std::string& text) {
  if (echoTraces) std::fprintf(stderr, "%s\n", text.c_str());
  record("trace", Value{{"text", text}});
}

int EventLog::addSink(Sink sink) {
  sinks_.emplace_back(nextSink_, std::move(sink));
  return nextSink_++;
}

void EventLog::removeSink(int id) {
  std::erase_if(sinks_, [id](auto& p) { return p.first == id; });
}

void trace(const std::string& text) { EventLog::instance().trace(text); }

namespace detail {
void appendNumber(std::string& s, long long v) { s += Value(v).dump(); }
void appendNumber(std::string& s, unsigned long long v) { s += Value(v).dump(); }
void appendNumber(std::string& s, double v) { s += Value(v).dump(); }
}  // namespace detail

}  // namespace platform
