#include "platform/web/WebView.h"

#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/web/BrowserView.h"
#include "platform/web/LinkOpener.h"
#include "platform/web/LocationChangeEvent.h"
#include "platform/web/RequestPump.h"
#include "platform/web/Url.h"

namespace platform {

namespace {
unsigned long hostWindowId = 0;
}  // namespace

void WebView::setHostWindow(unsigned long id) { hostWindowId = id; }
unsigned long WebView::hostWindow() { return hostWindowId; }

std::shared_ptr<WebView> WebView::create() {
  const std::string kind = Settings::instance().getString("webView");
  if (kind == "browser" || (kind == "auto" && hostWindowId != 0)) {
    if (auto real = BrowserView::make()) return real;
  } else if (kind != "auto" && kind != "standin") {
    trace("[WebView] unknown webView \"" + kind + "\": the stand-in is used");
  }
  // The constructor is protected, so make_shared could not call it.
  return std::shared_ptr<WebView>(new WebView);
}

WebView::~WebView() = default;

void WebView::log(const std::string& action, Value fields) {
  fields["action"] = action;
  EventLog::instance().record("webview", std::move(fields));
}

void WebView::loadURL(const std::string& url) {
  if (disposed_) return;
  log("load", {{"url", url}});
  show(url);
}

void WebView::navigate(const std::string& url, long gesture, bool mainFrame) {
  if (disposed_) return;
  LocationChangeEvent changing(LocationChangeEvent::LOCATION_CHANGING, url, true);
  changing.mainFrame = mainFrame;
  // Taps are numbered from 1, which keeps 0 for navigations without a press; a number passed in is
  // kept as it is.
  changing.gesture = gesture == NEW_GESTURE ? ++gestures_ : gesture;
  // A cancelled navigation returns before show(), so location_ keeps the old address.
  if (!dispatchEvent(changing)) {
    log("cancelled", {{"url", url}});
    return;
  }
  log("navigate", {{"url", url}});
  show(url);
}

// Web pages go to the opener when opening is on; a scheme the view cannot show reports the
// error a device's view would, from the next frame.
void WebView::show(const std::string& url) {
  location_ = url;
  auto u = Url::parse(url);
  std::string scheme = u ? u->scheme : "";
  // "about:" is matched on the raw text, since an address that does not parse has an empty scheme
  // here.
  if (scheme != "http" && scheme != "https" && url.rfind("about:", 0) != 0) {
    std::string text = "The protocol is not supported.: " + url;
    RequestPump::instance().post(lifeToken(), [this, text] {
      if (!disposed_) dispatchEvent(ErrorEvent(ERROR, text));
    });
    return;
  }
  if (scheme.size() && Settings::instance().getBool("openLinks")) LinkOpener::instance().open(url);
  RequestPump::instance().post(lifeToken(), [this, url] {
    // A later show() with another address changes location_, so the outcome of the earlier one is
    // dropped.
    if (disposed_ || location_ != url) return;
    dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGE, url));
    dispatchEvent(Event(Event::COMPLETE));
  });
}

void WebView::setStage(Stage* stage) {
  if (disposed_ && stage) return;
  stage_ = stage;
  // The stage is not owned; the token lets stage() return null once it has gone.
  stageLife_ = stage ? stage->lifeToken() : std::weak_ptr<void>{};
  log(stage ? "show" : "hide", {{"x", viewPort_.x}, {"y", viewPort_.y}, {"width", viewPort_.width}, {"height", viewPort_.height}});
}

Stage* WebView::stage() const { return stageLife_.expired() ? nullptr : stage_; }

void WebView::setViewPort(const Rectangle& r) { viewPort_ = r; }

void WebView::stop() {
  // Tests the raw pointer, so a stage that has already died is cleared and logged too.
  if (stage_) setStage(nullptr);
}

void WebView::dispose() {
  if (disposed_) return;
  stop();
  disposed_ = true;
  log("dispose");
}

}  // namespace platform
