#pragma once
// Which addresses a request may reach. TLS everywhere, plain http only to this machine, and a
// redirect never crosses between this machine and the outside in either direction.
#include <string>

namespace platform {

struct UrlCheck {
  enum Verdict { Allowed, IoError, SecurityError };
  Verdict verdict = IoError;
  std::string reason;  // why it was refused
  std::string url;     // the normalised URL when allowed
  bool loopback = false;
  bool ok() const { return verdict == Allowed; }
};

class UrlPolicy {
 public:
  // An empty or unparsable URL is an I/O error; a scheme or host we refuse is a security error.
  static UrlCheck checkRequest(const std::string& url);
  // A redirect from `from` (already allowed) to `to`.
  static UrlCheck checkRedirect(const std::string& from, const std::string& to);
};

}  // namespace platform
