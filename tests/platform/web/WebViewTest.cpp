/*
 * Drives a WebView through loading, page navigation, a refused scheme, showing and disposal, and
 * checks it from two sides: the events it dispatches, and the entries it leaves in the shared
 * EventLog. The fixture clears that log and the settings before a test, so whole action lists can
 * be compared exactly. Events caused by loadURL arrive only when a frame is run, while location()
 * changes within the call.
 */
#include "WebTestSupport.h"
#include "platform/core/EventLog.h"
#include "platform/core/Stage.h"
#include "platform/web/LocationChangeEvent.h"
#include "platform/web/WebView.h"

using namespace platform;

class WebViewTest : public WebFixture {
 protected:
  // Gives one "action url" string per webview entry, in log order and for all views together. An
  // entry without a url keeps the trailing space, hence "show " below.
  std::vector<std::string> actions() const {
    std::vector<std::string> out;
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "webview") out.push_back(e.fields["action"].get<std::string>() + " " + e.fields.value("url", ""));
    return out;
  }
};

TEST_F(WebViewTest, PageNavigationsCanBeCancelledByTheGame) {
  auto view = WebView::create();
  std::vector<std::string> seen;
  view->addEventListener(LocationChangeEvent::LOCATION_CHANGING, EventListener::fn(nullptr, [&](Event& e) {
    auto& change = static_cast<LocationChangeEvent&>(e);
    seen.push_back(change.location);
    // Lets only about:blank through; preventDefault on any other address makes navigate() drop the
    // move.
    if (change.location.find("about:blank") == std::string::npos) e.preventDefault();
  }));
  Recorded r;
  r.watch(*view, {LocationChangeEvent::LOCATION_CHANGE, Event::COMPLETE, WebView::ERROR});

  view->loadURL("https://example.org/pages/forparents.html");
  EXPECT_EQ(view->location(), "https://example.org/pages/forparents.html");
  EXPECT_FALSE(r.any());
  testsupport::runFrames(1);
  EXPECT_EQ(r.types, (std::vector<std::string>{LocationChangeEvent::LOCATION_CHANGE, Event::COMPLETE}));

  view->navigate("https://example.org/other");  // cancelled: the view stays on its page
  EXPECT_EQ(view->location(), "https://example.org/pages/forparents.html");
  view->navigate("about:blank");
  EXPECT_EQ(view->location(), "about:blank");
  // The address given to loadURL is absent here: the changing event is asked only for navigate(),
  // so the listener can't block the game's own load.
  EXPECT_EQ(seen, (std::vector<std::string>{"https://example.org/other", "about:blank"}));
  EXPECT_EQ(actions(), (std::vector<std::string>{"load https://example.org/pages/forparents.html",
                                                 "cancelled https://example.org/other", "navigate about:blank"}));
  EXPECT_EQ(countLog("url"), 0);  // headless: nothing goes to the link opener
}

TEST_F(WebViewTest, UnsupportedSchemesReportTheProtocolErrorFromTheNextFrame) {
  auto view = WebView::create();
  Recorded r;
  r.watch(*view, {WebView::ERROR});
  view->loadURL("itms-apps://apps.example.org/app/id1");
  EXPECT_FALSE(r.any());
  testsupport::runFrames(1);
  EXPECT_EQ(r.types, std::vector<std::string>{WebView::ERROR});
  EXPECT_EQ(r.text, "The protocol is not supported.: itms-apps://apps.example.org/app/id1");
}

TEST_F(WebViewTest, ShowsOnAStageRectangleAndEndsOnDispose) {
  auto stage = make<Stage>();
  auto view = WebView::create();
  view->setViewPort(Rectangle(0, 90, 1920, 990));
  view->setStage(stage.get());
  EXPECT_EQ(view->stage(), stage.get());
  EXPECT_EQ(view->viewPort().y, 90);
  view->stop();
  EXPECT_EQ(view->stage(), nullptr);
  view->setStage(stage.get());
  view->dispose();
  EXPECT_EQ(view->stage(), nullptr);
  // After dispose() both calls must do nothing: the stage stays null and the action list still
  // ends with "dispose ".
  view->loadURL("https://example.org/");
  view->setStage(stage.get());
  EXPECT_EQ(view->stage(), nullptr);
  // Stopping and disposing each log a hide because the view was on the stage both times; setting
  // the view port logs nothing.
  EXPECT_EQ(actions(), (std::vector<std::string>{"show ", "hide ", "show ", "hide ", "dispose "}));

  // With opening on (the desktop), the stand-in hands the page to the outside-link opener.
  Settings::instance().set("openLinks", true);
  Settings::instance().set("linkOpener", "true");
  auto desk = WebView::create();
  desk->loadURL("https://example.org/pages/moreapps.html#id=x");
  EXPECT_EQ(countLog("url"), 1);
}
