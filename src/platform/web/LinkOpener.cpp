#include "platform/web/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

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
  FrameLoop::instance().addPreFrame([this] {
    if (!children_.empty()) reap();
  });
}

std::string LinkOpener::refusal(const std::string& link) {
  if (link.empty()) return "empty link";
  size_t max = size_t(std::max(0, Settings::instance().getInt("linkMaxLength")));
  if (link.size() > max) return "link longer than " + std::to_string(max) + " characters";
  for (unsigned char c : link)
    if (c < 0x20 || c == 0x7F || c == ' ') return "control character or space in link";
  auto colon = link.find(':');
  if (colon == std::string::npos) return "link without a scheme";
  std::string scheme = link.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (scheme == "https" || scheme == "http") {
    if (link.compare(colon + 1, 2, "//") != 0 || link.size() <= colon + 3 || link[colon + 3] == '/')
      return "web link without a host";
    return "";
  }
  if (scheme == "itms-apps" || scheme == "market") {
    if (link.size() == colon + 1) return "store link without a target";
    return "";
  }
  return "scheme \"" + scheme + "\" refused";
}

bool LinkOpener::open(const std::string& link) {
  std::string why = refusal(link);
  if (!why.empty()) {
    trace("[LinkOpener] refused " + Value(link).dump(-1, ' ', false, Value::error_handler_t::replace) + ": " + why);
    return false;
  }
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
  std::vector<char> a0(cmd.begin(), cmd.end()), a1(link.begin(), link.end());
  a0.push_back(0);
  a1.push_back(0);
  char* argv[] = {a0.data(), a1.data(), nullptr};
  pid_t pid = 0;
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
    pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

}  // namespace platform
