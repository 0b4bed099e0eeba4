/*
 * Checks a link as text and, if it passes, hands it to an external program. open() asks refusal()
 * first, which runs the checks common to all links and then those of the scheme, with the two
 * store schemes held to one exact form each. A link that passes is recorded, and spawn() starts
 * the opener only when the setting allows it. The ids of started children stay in children_ until
 * reap() collects them, from the frame hook and before each new start.
 */
#include "platform/web/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/EventLog.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern char** environ;

namespace platform {

LinkOpener& LinkOpener::instance() {
  static LinkOpener* opener = new LinkOpener;  // outlives everything that may open a link
  return *opener;
}

LinkOpener::LinkOpener() {
  // The hook captures this and is not removed here, which fits an object that is never destroyed.
  FrameLoop::instance().addPreFrame([this] {
    if (!children_.empty()) reap();
  });
}

namespace {

// Marks that turn the direction of text and would show a link other than it is.
bool directionMarkAt(const std::string& s, size_t i) {
  // Reading past the end gives 0, which is no byte of a mark, so a sequence cut off by the end of
  // the link does not match.
  auto b = [&](size_t k) { return i + k < s.size() ? (unsigned char)s[i + k] : 0; };
  if (b(0) == 0xD8 && b(1) == 0x9C) return true;  // U+061C
  if (b(0) != 0xE2) return false;
  // For example U+202E is the bytes E2 80 AE, and AE is the top of the second range.
  if (b(1) == 0x80) return b(2) == 0x8E || b(2) == 0x8F || (b(2) >= 0xAA && b(2) <= 0xAE);  // U+200E-F, U+202A-E
  return b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9;                                        // U+2066-9
}

bool hostChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }
// strchr also finds the terminating zero, so a zero byte would pass here. refusal() has turned
// control characters away before this runs.
bool storePathChar(unsigned char c) { return std::isalnum(c) || std::strchr("/-._~%?=&+:", c); }
bool packageChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

// A path segment "." or ".." (plainly or percent-encoded) would climb out of the store's path.
bool hasDotSegment(const std::string& path) {
  for (size_t at = 0; at < path.size();) {
    size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    std::string seg;
    for (size_t i = at; i < end; ++i) {
      // Decoding dots one by one catches mixed spellings: "%2E." becomes ".." and is refused,
      // while "a%2e" becomes "a." and passes.
      const bool encodedDot = path.compare(i, 3, "%2e") == 0 || path.compare(i, 3, "%2E") == 0;
      seg += encodedDot ? '.' : path[i];
      if (encodedDot) i += 2;
    }
    if (seg == "." || seg == "..") return true;
    at = end + 1;
  }
  return false;
}

// itms-apps://HOST/PATH: a plain host name and a path of URL-safe characters.
std::string storeAppRefusal(const std::string& link) {
  const std::string head = "itms-apps://";
  if (link.compare(0, head.size(), head) != 0) return "store link not of the form itms-apps://host/path";
  size_t slash = link.find('/', head.size());
  std::string host = link.substr(head.size(), slash == std::string::npos ? std::string::npos : slash - head.size());
  // The allowed characters leave out ':' and '@', so a port or credentials are refused as well.
  if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar) || host.front() == '.' || host.front() == '-')
    return "store link without a plain host name";
  if (slash == std::string::npos || slash + 1 == link.size()) return "store link without a target";
  if (!std::all_of(link.begin() + long(slash), link.end(), storePathChar)) return "store link with a character a store path has not";
  // Only the part before '?' is checked, so dots in the query are free. Without a '?' the count is
  // larger than what remains, and substr takes the rest of the link.
  if (hasDotSegment(link.substr(slash, link.find('?', slash) - slash))) return "store link with a . or .. segment";
  return "";
}

// market://details?id=PACKAGE, a package name of dotted words.
std::string marketRefusal(const std::string& link) {
  const std::string head = "market://details?id=";
  if (link.compare(0, head.size(), head) != 0) return "store link not of the form market://details?id=package";
  std::string id = link.substr(head.size());
  // '&' and '#' are not package characters, so nothing can be appended after the id.
  // "com.example.app" passes; "com..app", ".app" and "1app" do not.
  if (id.empty() || !std::all_of(id.begin(), id.end(), packageChar) || id.front() == '.' || id.back() == '.' ||
      id.find("..") != std::string::npos || std::isdigit((unsigned char)id.front()))
    return "store link without a package name";
  return "";
}

}  // namespace

std::string LinkOpener::refusal(const std::string& link) {
  if (link.empty()) return "empty link";
  // A negative setting is raised to 0 before the cast, since it would otherwise turn into a huge
  // limit. At 0 every link is refused.
  size_t max = size_t(std::max(0, Settings::instance().getInt("linkMaxLength")));
  if (link.size() > max) return "link longer than " + std::to_string(max) + " characters";
  for (size_t i = 0; i < link.size(); ++i) {
    unsigned char c = (unsigned char)link[i];
    if (c < 0x20 || c == 0x7F || c == ' ') return "control character or space in link";
    // The control characters U+0080 to U+009F are written in UTF-8 as C2 followed by 80 to 9F, so
    // the single-byte test above does not see them.
    if (c == 0xC2 && i + 1 < link.size() && (unsigned char)link[i + 1] >= 0x80 && (unsigned char)link[i + 1] <= 0x9F)
      return "control character in link";
    if (directionMarkAt(link, i)) return "direction mark in link";
    if (c == '\\') return "backslash in link";
  }
  auto colon = link.find(':');
  if (colon == std::string::npos) return "link without a scheme";
  std::string scheme = link.substr(0, colon);
  // Only this copy is lowered; the link itself goes on to the opener as given.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (scheme == "https" || scheme == "http") {
    if (link.compare(colon + 1, 2, "//") != 0 || link.size() <= colon + 3 || link[colon + 3] == '/')
      return "web link without a host";
    size_t start = colon + 3, end = link.find_first_of("/?#", start);
    std::string authority = link.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.find('@') != std::string::npos) return "web link with credentials";
    return "";
  }
  if (scheme == "itms-apps") return storeAppRefusal(link);
  if (scheme == "market") return marketRefusal(link);
  return "scheme \"" + scheme + "\" refused";
}

bool LinkOpener::open(const std::string& link) {
  std::string why = refusal(link);
  if (!why.empty()) {
    // Dumping as JSON escapes quotes and control characters in the trace. The replace handler
    // substitutes invalid UTF-8, for which the default handler would throw.
    trace("[LinkOpener] refused " + Value(clipped(link)).dump(-1, ' ', false, Value::error_handler_t::replace) + ": " + why);
    return false;
  }
  // Recorded before the setting is read and before the start, so the log also holds links that
  // were not opened or whose opener failed.
  EventLog::instance().record("url", Value{{"url", link}});
  if (!Settings::instance().getBool("openLinks")) return true;
  return spawn(link);
}

bool LinkOpener::spawn(const std::string& link) {
  reap();
  std::string cmd = Settings::instance().getString("linkOpener");
  if (cmd.empty()) {
    trace("[LinkOpener] no opener set; link not opened");
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener inherits nothing of ours but the standard streams.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // argv wants writable, zero-terminated strings, hence the copies. The link holds no zero byte of
  // its own because refusal() rejects control characters.
  std::vector<char> a0(cmd.begin(), cmd.end()), a1(link.begin(), link.end());
  a0.push_back(0);
  a1.push_back(0);
  char* argv[] = {a0.data(), a1.data(), nullptr};
  pid_t pid = 0;
  // The whole setting is one program name, looked up on PATH, so it cannot carry arguments. The
  // error comes back as the return value, not in errno.
  int rc = posix_spawnp(&pid, cmd.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    trace("[LinkOpener] cannot start " + cmd + ": " + std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void LinkOpener::reap() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // A child still running gives 0 and stays in the list. ECHILD means there is no such child
    // left to wait for, so its id is dropped too.
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace platform
