#pragma once
// The real in-app browser: WebKitGTK in the helper program seaside-webview, started on first
// use and driven over a socket, one JSON line a message (see src/webhelper/main.cpp). The
// view sits inside the game's window at the viewport (stage pixels are window pixels). Every
// navigation of the page is asked of the game: the view's own load (and its redirects) goes
// ahead, anything else is offered as a cancelable LOCATION_CHANGING and goes ahead only when no
// listener cancels it. A helper that dies is noticed at the next frame; the next load or show
// starts a new one on the same page.
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/web/WebView.h"

namespace platform {

class BrowserView : public WebView {
 public:
  // Null when the helper program cannot be found.
  static std::shared_ptr<BrowserView> make();
  ~BrowserView() override;

  void loadURL(const std::string& url) override;
  void setStage(Stage* stage) override;
  void setViewPort(const Rectangle& r) override;
  void stop() override;
  void dispose() override;

  bool helperRunning() const { return pid_ > 0; }
  int helperPid() const { return pid_; }
  // The helper's path: the "webViewHelper" setting, else seaside-webview beside this program.
  static std::string helperPath();

 private:
  BrowserView() = default;
  bool startHelper();
  void endHelper(const std::string& why);
  void send(const Value& message);
  void poll();
  void onMessage(const Value& m);
  void sendPlace();
  int pid_ = 0;
  int fd_ = -1;
  int hook_ = 0;
  std::string input_;
  std::string ownLoad_;  // the address of the view's own load until it has loaded
  bool ownLoadFirst_ = false;
  bool shown_ = false;
  static constexpr long GESTURES_PER_HELPER = 1L << 40;
  long helperStarts_ = 0;
};

}  // namespace platform
