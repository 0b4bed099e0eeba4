#pragma once
// An in-app page in a rectangle of the stage. This machine has no embedded browser, so the
// view is a stand-in: it logs what it is asked (kind "webview"), and when "openLinks" is on it
// hands the page's URL to the outside-link opener instead of showing it. Page-side navigations
// are driven through navigate(), so the game's interception runs as it would on a device.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Geom.h"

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
  // the location changes and LOCATION_CHANGE follows.
  virtual void navigate(const std::string& url);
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

 protected:
  WebView() = default;
  void log(const std::string& action, Value fields = Value::object());

 private:
  void show(const std::string& url);
  std::string location_;
  Rectangle viewPort_;
  Stage* stage_ = nullptr;
  std::weak_ptr<void> stageLife_;
  bool disposed_ = false;
};

}  // namespace platform
