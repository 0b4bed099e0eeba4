// The overlay's pages in the real browser (the WebKitGTK helper) under a virtual display,
// served by a loopback server: the page closes itself, links go outside, a dead helper comes
// back, a failed page is loaded again.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <mutex>

#include "ads/AdsTest.h"
#include "ads/CrossPromo.h"
#include "platform/web/BrowserView.h"
#include "support/LoopbackServer.h"

using ads::CrossPromo;

namespace {

class BrowserTest : public AdsTest {
 protected:
  testsupport::LoopbackServer server;
  testsupport::LoopbackServer otherHost{"127.0.0.2"};
  std::shared_ptr<CrossPromo> overlay;
  std::mutex mu;
  std::string page;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: the browser needs one (ctest runs this under xvfb-run)";
    if (platform::BrowserView::helperPath().empty()) GTEST_SKIP() << "no browser helper built";
    AdsTest::SetUp();
    server.route("/appresource/pages/forparents.html", [this](const testsupport::SeenRequest&) {
      std::lock_guard lock(mu);
      return testsupport::Reply(200, page, "text/html");
    });
    otherHost.route("/elsewhere", testsupport::Reply(200, "<p>elsewhere</p>", "text/html"));
  }
  void TearDown() override {
    if (overlay && overlay->parent()) overlay->parent()->removeChild(overlay.get());
    overlay.reset();
    AdsTest::TearDown();
  }
  void open(const std::string& body, const std::string& host = "") {
    {
      std::lock_guard lock(mu);
      page = body;
    }
    pose("android-tablet");
    auto& s = platform::Settings::instance();
    s.set("makerHost", host.empty() ? server.url("") : host);
    s.set("webView", "browser");
    services();
    overlay = CrossPromo::getInstance();
    stage().addChild(overlay);
    overlay->setVisible(true);
    overlay->openParents();
  }
  platform::BrowserView* view() { return dynamic_cast<platform::BrowserView*>(overlay->parentsView()); }
  static bool logged(const std::string& action) {
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "webview" && e.fields.value("action", "") == action) return true;
    return false;
  }
  static int count(const std::string& action) {
    int n = 0;
    for (auto& e : platform::EventLog::instance().entries())
      if (e.kind == "webview" && e.fields.value("action", "") == action) ++n;
    return n;
  }
  // Waits for the page to have loaded in the real view.
  void loaded(platform::BrowserView* v) {
    bool done = false;
    v->addEventListener(platform::Event::COMPLETE, platform::EventListener::fn(nullptr, [&](platform::Event&) { done = true; }));
    ASSERT_TRUE(until([&] { return done; }, 20000)) << "the page never loaded";
  }
};

TEST_F(BrowserTest, APageThatGoesToAboutBlankClosesItself) {
  open("<p>for parents</p><script>setTimeout(function(){ location.href = 'about:blank'; }, 500);</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr) << "the real view was not made";
  EXPECT_EQ(v->stage(), &stage());
  ASSERT_TRUE(until([&] { return v->stage() == nullptr; }, 20000));
  EXPECT_TRUE(logged("cancelled"));
  EXPECT_TRUE(links().empty());
  // The next tap shows it again without a new load.
  overlay->openParents();
  EXPECT_EQ(v->stage(), &stage());
  EXPECT_EQ(count("load"), 1);
}

TEST_F(BrowserTest, ALinkToAnotherHostOpensOutsideAndThePageStays) {
  const std::string target = otherHost.url("/elsewhere");
  open("<a id='a' href='" + target + "'>more</a><script>setTimeout(function(){ document.getElementById('a').click(); }, 500);</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  loaded(v);
  ASSERT_TRUE(until([&] { return !links().empty(); }, 20000));
  EXPECT_EQ(links().front(), target);
  EXPECT_EQ(v->stage(), &stage());
  EXPECT_EQ(v->location(), server.url("/appresource/pages/forparents.html"));
}

TEST_F(BrowserTest, AStoreSchemeGoesOutside) {
  open("<script>setTimeout(function(){ location.href = 'market://details?id=seaside'; }, 500);</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(until([&] { return !links().empty(); }, 20000));
  EXPECT_EQ(links().front(), "market://details?id=seaside");
  EXPECT_EQ(v->stage(), &stage());
}

TEST_F(BrowserTest, AKilledHelperIsNoticedAndTheViewOpensAgain) {
  open("<p>for parents</p>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  loaded(v);
  ASSERT_GT(v->helperPid(), 0);
  ::kill(v->helperPid(), SIGKILL);
  ASSERT_TRUE(until([&] { return !v->helperRunning(); }, 5000));
  EXPECT_TRUE(logged("helper-ended"));
  overlay->openParents();
  EXPECT_TRUE(v->helperRunning());
  loaded(v);
  EXPECT_EQ(count("helper"), 2);
}

TEST_F(BrowserTest, AFailedPageIsTakenAwayAndLoadedAgainOnTheNextTap) {
  testsupport::LoopbackServer closed;
  const std::string host = closed.url("");
  closed.stop();  // nothing answers there any more
  open("", host);
  auto* v = view();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(until([&] { return v->stage() == nullptr; }, 20000));
  overlay->openParents();
  EXPECT_EQ(v->stage(), &stage());
  EXPECT_EQ(count("load"), 2);
}

}  // namespace
