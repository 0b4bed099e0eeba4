#pragma once
// Debug traces: plain, or tagged with the caller's class and its arguments written out
// (numbers and other values as JSON). They go to the event log (platform/core/EventLog.h).
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ValueFwd.h"

namespace platform {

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
void appendNumber(std::string& s, long long v);
void appendNumber(std::string& s, unsigned long long v);
void appendNumber(std::string& s, double v);
// Anything else is written as its JSON value; only its callers need the whole JSON header.
template <class A, class J = Value>
void appendJson(std::string& s, const A& a) {
  s += J(a).dump();
}

inline void appendAll(std::string&) {}
template <class A, class... R>
void appendAll(std::string& s, const A& a, const R&... r) {
  if constexpr (std::is_convertible_v<A, std::string_view>) {
    s += std::string_view(a);
  } else if constexpr (std::is_same_v<A, bool>) {
    s += a ? "true" : "false";
  } else if constexpr (std::is_floating_point_v<A>) {
    appendNumber(s, static_cast<double>(a));
  } else if constexpr (std::is_integral_v<A> && std::is_signed_v<A>) {
    appendNumber(s, static_cast<long long>(a));
  } else if constexpr (std::is_integral_v<A>) {
    appendNumber(s, static_cast<unsigned long long>(a));
  } else {
    appendJson(s, a);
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
