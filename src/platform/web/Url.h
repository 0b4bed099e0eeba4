#pragma once
// Absolute URLs as the web module sees them, parsed by libcurl's own parser so that what we
// check is exactly what the transfer will use.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Url {
  std::string scheme;  // lower case
  std::string host;    // lower case, IPv6 without brackets
  int port = 0;        // 0 when the URL names none
  std::string text;    // the normalised URL

  // Absolute URLs only; nullopt for anything the parser refuses.
  static std::optional<Url> parse(const std::string& text);
  // Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), for
  // query values and path segments.
  static std::string encodeComponent(std::string_view s);
  // 127.0.0.1, ::1 and localhost: the only hosts plain http may reach.
  static bool isLoopbackHost(std::string_view host);

  bool isLoopback() const { return isLoopbackHost(host); }
};

}  // namespace platform
