/*
 * Decides whether a URL may be requested and gives back its normalised text if so. checkRedirect()
 * puts the target through checkRequest() first, then compares both ends.
 */
#include "platform/web/UrlPolicy.h"

#include "platform/web/Url.h"

namespace platform {

UrlCheck UrlPolicy::checkRequest(const std::string& url) {
  // The verdict starts as IoError, so the early returns that set only a reason report an I/O
  // error.
  UrlCheck c;
  if (url.empty()) {
    c.reason = "empty URL";
    return c;
  }
  auto u = Url::parse(url);
  if (!u) {
    c.reason = "malformed URL";
    return c;
  }
  c.loopback = u->isLoopback();
  if (u->scheme != "https" && u->scheme != "http") {
    c.verdict = UrlCheck::SecurityError;
    c.reason = "scheme \"" + u->scheme + "\" refused";
    return c;
  }
  if (u->host.empty()) {
    c.reason = "URL without a host";
    return c;
  }
  if (u->scheme == "http" && !c.loopback) {
    c.verdict = UrlCheck::SecurityError;
    c.reason = "plain http to " + u->host + " refused";
    return c;
  }
  c.verdict = UrlCheck::Allowed;
  c.url = u->text;
  return c;
}

UrlCheck UrlPolicy::checkRedirect(const std::string& from, const std::string& to) {
  UrlCheck c = checkRequest(to);
  if (!c.ok()) {
    // Even a malformed target, an I/O error by itself, becomes a security error when a redirect
    // leads to it.
    c.verdict = UrlCheck::SecurityError;
    c.reason = "redirect refused: " + c.reason;
    return c;
  }
  auto f = Url::parse(from);
  if (!f || f->isLoopback() != c.loopback) {
    c.verdict = UrlCheck::SecurityError;
    c.reason = c.loopback ? "redirect refused: outside address to this machine"
                          : "redirect refused: this machine to an outside address";
    c.url.clear();
  }
  return c;
}

}  // namespace platform
