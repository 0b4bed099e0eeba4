/*
 * Drives a browser helper process over a socket pair and turns its JSON lines into events on the
 * view. Calls such as loadURL and setStage start the helper when needed and write commands to it.
 * A pre-frame hook runs poll, which reads replies, passes whole lines to onMessage and reaps a
 * helper that has exited. fd_ and pid_ describe the running helper, while location_ and shown_
 * outlive it, so a new helper can be given the same page.
 */
#include "platform/web/BrowserView.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramPaths.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/web/Json.h"
#include "platform/web/LocationChangeEvent.h"

extern char** environ;

namespace platform {

namespace {
// A message line longer than this is nobody's message.
constexpr size_t MAX_LINE = 1 << 20;

// Yields an empty string when the key is absent or not a string, so callers need no type check of
// their own.
std::string text(const Value& m, const char* key) {
  auto it = m.find(key);
  return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::string BrowserView::helperPath() {
  std::string set = Settings::instance().getString("webViewHelper");
  if (!set.empty()) return set;
  return helperProgram("seaside-webview");
}

std::shared_ptr<BrowserView> BrowserView::make() {
  const std::string path = helperPath();
  if (path.empty() || ::access(path.c_str(), X_OK) != 0) {
    trace("[BrowserView] no browser helper at \"" + path + "\": pages use the stand-in view");
    return nullptr;
  }
  // The constructor is private, which rules out make_shared here.
  auto v = std::shared_ptr<BrowserView>(new BrowserView);
  std::weak_ptr<BrowserView> weak = v;
  // The hook holds the view weakly, since a strong capture would keep it alive for as long as the
  // hook is registered. The lock also keeps the view alive through poll if a listener drops the
  // last other reference.
  v->hook_ = FrameLoop::instance().addPreFrame([weak] {
    if (auto self = weak.lock()) self->poll();
  });
  return v;
}

BrowserView::~BrowserView() {
  if (hook_) FrameLoop::instance().removePreFrame(hook_);
  endHelper("");
}

// Returns true at once when a helper is already recorded in pid_, so callers may call it before
// every command.
bool BrowserView::startHelper() {
  if (pid_ > 0) return true;
  int sv[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
    trace(std::string("[BrowserView] no socket for the helper: ") + std::strerror(errno));
    return false;
  }
  const std::string path = helperPath();
  std::vector<std::string> args = {path};
  if (hostWindow()) args.insert(args.end(), {"--parent", std::to_string(hostWindow())});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // One end of the pair becomes both stdin and stdout of the helper. The copies made by dup2 lose
  // the close-on-exec flag, so they survive into the new program.
  posix_spawn_file_actions_adddup2(&actions, sv[1], 0);
  posix_spawn_file_actions_adddup2(&actions, sv[1], 1);
  // The browser's own chatter stays out of the game's output.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(sv[1]);
  // posix_spawn returns its error number instead of setting errno, hence strerror(rc) below.
  if (rc != 0) {
    ::close(sv[0]);
    trace("[BrowserView] cannot start the browser helper: " + std::string(std::strerror(rc)));
    return false;
  }
  pid_ = pid;
  ++helperStarts_;
  fd_ = sv[0];
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  // An unfinished line from an earlier helper would otherwise be joined to the first message of
  // this one.
  input_.clear();
  log("helper", {{"pid", pid_}});
  return true;
}

// Can be called repeatedly: fd_ and pid_ are reset as each is dealt with, so a second call finds
// nothing to end. An empty reason leaves no trace line.
void BrowserView::endHelper(const std::string& why) {
  if (fd_ >= 0) {
    const std::string quit = "{\"cmd\":\"quit\"}\n";
    (void)::send(fd_, quit.data(), quit.size(), MSG_NOSIGNAL);
    ::close(fd_);
    fd_ = -1;
  }
  if (pid_ > 0) {
    // A helper that does not go at once is ended; either way it is reaped.
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
  }
  if (!why.empty()) trace("[BrowserView] " + why);
}

// Without a helper the message is dropped. A stream socket may take only part of a line, so off
// tracks what has gone out. MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE
// that would end the game.
void BrowserView::send(const Value& message) {
  if (fd_ < 0) return;
  const std::string line = Json::stringify(message) + "\n";
  size_t off = 0;
  while (off < line.size()) {
    ssize_t n = ::send(fd_, line.data() + off, line.size() - off, MSG_NOSIGNAL);
    if (n > 0) {
      off += size_t(n);
    } else if (n < 0 && errno == EAGAIN) {
      // Commands are small; a helper that stops reading for this long is stuck.
      ::usleep(1000);
    } else {
      endHelper("the browser helper stopped listening");
      return;
    }
  }
}

void BrowserView::loadURL(const std::string& url) {
  if (disposed()) return;
  log("load", {{"url", url}});
  // Stored before the helper is started, so that if the start fails, a later setStage can try
  // again with this address.
  location_ = url;
  ownLoad_ = url;
  ownLoadFirst_ = true;
  if (!startHelper()) return;
  send({{"cmd", "load"}, {"url", url}});
  if (shown_) sendPlace();
}

void BrowserView::sendPlace() {
  const Rectangle& r = viewPort();
  send({{"cmd", "show"}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

void BrowserView::setStage(Stage* st) {
  WebView::setStage(st);
  shown_ = st != nullptr && !disposed();
  if (!shown_) {
    send({{"cmd", "hide"}});
    return;
  }
  // No helper is running, so the page must be loaded again before it is placed. The load is marked
  // as the view's own, or listeners would be asked about it.
  if (pid_ <= 0) {
    // A helper that died comes back on the page it had.
    if (location_.empty() || !startHelper()) return;
    ownLoad_ = location_;
    ownLoadFirst_ = true;
    send({{"cmd", "load"}, {"url", location_}});
  }
  sendPlace();
}

void BrowserView::setViewPort(const Rectangle& r) {
  WebView::setViewPort(r);
  if (shown_) sendPlace();
}

void BrowserView::stop() {
  send({{"cmd", "stop"}});
  WebView::stop();
  // With this cleared, later viewport changes send no "show" until setStage is given a stage
  // again.
  shown_ = false;
}

void BrowserView::dispose() {
  if (disposed()) return;
  WebView::dispose();
  shown_ = false;
  endHelper("");
}

void BrowserView::poll() {
  if (fd_ >= 0) {
    char buf[8192];
    for (;;) {
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n > 0) {
        input_.append(buf, size_t(n));
        if (input_.size() > MAX_LINE && input_.find('\n') == std::string::npos) input_.clear();
        continue;
      }
      break;
    }
    // fd_ is tested on every round because a handler can end the helper, for instance when a
    // listener disposes the view. The line is removed from input_ before it is handled, as a
    // handler may also start a new helper, which clears the buffer.
    for (size_t nl; fd_ >= 0 && (nl = input_.find('\n')) != std::string::npos;) {
      std::string line = input_.substr(0, nl);
      input_.erase(0, nl + 1);
      if (auto m = Json::parse(line); m && m->is_object()) onMessage(*m);
    }
  }
  // Checked after the reading above, so complete lines received in this pass are handled before
  // the socket is closed.
  if (pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      if (fd_ >= 0) ::close(fd_), fd_ = -1;
      trace("[BrowserView] the browser helper ended; the next show starts it again");
      log("helper-ended");
    }
  }
}

void BrowserView::onMessage(const Value& m) {
  const std::string ev = text(m, "ev");
  if (ev == "navigate") {
    auto id = m.find("id");
    // The answer must carry the request's id, so a request without one is ignored.
    if (id == m.end() || !id->is_number_integer()) return;
    const std::string url = text(m, "url");
    bool allow;
    auto redirect = m.find("redirect");
    const bool isRedirect = redirect != m.end() && redirect->is_boolean() && redirect->get<bool>();
    if (ownLoadFirst_ || (!ownLoad_.empty() && isRedirect)) {
      // The view's own load (always the first thing it asks after a load) and where the server
      // sends it, until that load has arrived.
      ownLoadFirst_ = false;
      allow = true;
    } else {
      LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, url, true);
      auto main = m.find("mainFrame");
      changing.mainFrame = main != m.end() && main->is_boolean() && main->get<bool>();
      // A helper's presses are numbered from 1; each helper's are kept apart from the last's.
      auto gesture = m.find("gesture");
      const long g = gesture != m.end() && gesture->is_number_integer() ? gesture->get<long>() : 0;
      // For example, press 3 of the second helper becomes 2 * 2^40 + 3 = 2199023255555, while
      // press 3 of the first is 1099511627779. A missing or out-of-range number gives 0.
      changing.gesture = g > 0 && g < GESTURES_PER_HELPER ? helperStarts_ * GESTURES_PER_HELPER + g : 0;
      // A listener may dispose the view while handling the event, which also counts as a refusal.
      allow = dispatchEvent(changing) && !disposed();
      log(allow ? "navigate" : "cancelled", {{"url", clipped(url)}});
      if (allow) location_ = url;
    }
    send({{"cmd", "decide"}, {"id", id->get<long>()}, {"allow", allow}});
  } else if (ev == "loaded") {
    const std::string url = text(m, "url");
    if (!url.empty()) location_ = url;
    // From here on a redirect is offered to the listeners like any other navigation.
    ownLoad_.clear();
    ownLoadFirst_ = false;
    dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGE, location_));
    dispatchEvent(Event(Event::COMPLETE));
  } else if (ev == "error") {
    ownLoad_.clear();
    ownLoadFirst_ = false;
    dispatchEvent(ErrorEvent(ERROR, text(m, "text")));
  }
}

}  // namespace platform
