#pragma once
// An in-app page in a rectangle of the stage. create() gives the real browser view
// (BrowserView: WebKitGTK in a helper process, placed over the game's window) when the
// "webView" setting allows it and the helper is there; otherwise this stand-in, which logs
// what it is asked (kind "webview") and, when "openLinks" is on, hands the page's URL to the
// outside-link opener instead of showing it. navigate() drives a navigation as if the page
// had started it, so the game's interception runs as it would with a real page.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Geom.h"
#include "platform/core/Value.h"

namespace platform {

class Stage;

class WebView : public EventDispatcher {
 public:
  static std::shared_ptr<WebView> create();
  ~WebView() override;

  // An ErrorEvent of this type reports pages the view cannot load; its text starts with
  // "The protocol is not supported.: " followed by the address for schemes it cannot open.
  static constexpr const char* ERROR = "error";

  virtual void loadURL(const std::string& url);
  // A navigation that the page starts: LOCATION_CHANGING first; unless a listener cancels it,
  // the location changes and LOCATION_CHANGE follows. `gesture` is the press that started it:
  // NEW_GESTURE a tap of its own (a link the user tapped), 0 none (a script or a frame).
  static constexpr long NEW_GESTURE = -1;
  virtual void navigate(const std::string& url, long gesture = NEW_GESTURE, bool mainFrame = true);
  // Shows the view on a stage, or takes it off with null.
  virtual void setStage(Stage* stage);
  Stage* stage() const;
  virtual void setViewPort(const Rectangle& r);
  const Rectangle& viewPort() const { return viewPort_; }
  // Stops loading and takes the view off the stage.
  virtual void stop();
  // Ends the view; it does nothing afterwards.
  virtual void dispose();
  const std::string& location() const { return location_; }
  bool disposed() const { return disposed_; }

  // The game's window (an X11 window id) that real views are placed in; 0 for none.
  static void setHostWindow(unsigned long id);
  static unsigned long hostWindow();

 protected:
  WebView() = default;
  void log(const std::string& action, Value fields = Value::object());
  std::string location_;

 private:
  void show(const std::string& url);
  Rectangle viewPort_;
  long gestures_ = 0;
  Stage* stage_ = nullptr;
  std::weak_ptr<void> stageLife_;
  bool disposed_ = false;
};

}  // namespace platform
