/*
 * Splits absolute URLs with curl's URL parser, escapes text for use inside them and recognises the
 * names of this machine. Scheme and host are lowered in parse(), so that later comparisons can be
 * exact.
 */
#include "platform/web/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Gives an empty string for a part the URL lacks; curl allocates the text, so it is copied and
// freed here.
std::string part(CURLU* u, CURLUPart which) {
  char* v = nullptr;
  if (curl_url_get(u, which, &v, 0) != CURLUE_OK || !v) return {};
  std::string s(v);
  curl_free(v);
  return s;
}
}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  CURLU* u = curl_url();
  if (!u) return std::nullopt;
  std::optional<Url> out;
  // The flag lets schemes curl cannot transfer parse too, so UrlPolicy can refuse them by name
  // instead of calling them malformed.
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    Url url;
    url.scheme = lower(part(u, CURLUPART_SCHEME));
    url.host = lower(part(u, CURLUPART_HOST));
    // "[::1]" becomes "::1", the form isLoopbackHost compares with.
    if (url.host.size() >= 2 && url.host.front() == '[' && url.host.back() == ']')
      url.host = url.host.substr(1, url.host.size() - 2);
    std::string port = part(u, CURLUPART_PORT);
    url.port = port.empty() ? 0 : std::atoi(port.c_str());
    url.text = part(u, CURLUPART_URL);
    if (!url.scheme.empty() && !url.text.empty()) out = std::move(url);
  }
  curl_url_cleanup(u);
  return out;
}

std::string Url::encodeComponent(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size() * 3);
  // Bytes are taken as unsigned so that both hex indexes stay within 0 to 15: a space, 0x20, gives
  // "%20".
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool Url::isLoopbackHost(std::string_view host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

}  // namespace platform
