// The overlay's pages in the real browser (the WebKitGTK helper) under a virtual display,
// served by a loopback server: the page closes itself, only a tapped link goes outside, a dead
// helper comes back, a failed page is loaded again, nothing of the page stays on disk.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "ads/AdsTest.h"
#include "ads/CrossPromo.h"
#include "platform/core/EventLog.h"
#include "platform/web/BrowserView.h"
#include "support/LoopbackServer.h"

using ads::CrossPromo;

namespace {

class BrowserTest : public AdsTest {
 protected:
  testsupport::LoopbackServer server;
  // A different loopback address makes this another host, so a link to it leaves the app.
  testsupport::LoopbackServer otherHost{"127.0.0.2"};
  std::shared_ptr<CrossPromo> overlay;
  // Guards page, which the server's handler reads while the test may be writing it.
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
  inline static const std::string FILL = "style='display:block;width:100%;height:2000px'";
  // Shows a page and taps it with the real pointer, as a child would.
  void tapLink(const std::string& body) {
    if (std::system("command -v xdotool > /dev/null") != 0) GTEST_SKIP() << "no xdotool to tap with";
    open("<body style='margin:0'>" + body + "</body>");
    auto* v = view();
    ASSERT_NE(v, nullptr);
    loaded(v);
    waitMs(500);
    ASSERT_EQ(std::system("xdotool mousemove 200 300 click 1"), 0);
    ASSERT_TRUE(until([&] { return !links().empty(); }, 20000));
    waitMs(1000);
    EXPECT_EQ(v->stage(), &stage());
  }
  // Waits for the page to have loaded in the real view.
  void loaded(platform::BrowserView* v) {
    bool done = false;
    v->addEventListener(platform::Event::COMPLETE, platform::EventListener::fn(nullptr, [&](platform::Event&) { done = true; }));
    ASSERT_TRUE(until([&] { return done; }, 20000)) << "the page never loaded";
  }
};

TEST_F(BrowserTest, APageThatGoesToAboutBlankClosesItself) {
  // The page waits 500 ms before leaving, so the stage check below still finds the view shown.
  open("<p>for parents</p><script>setTimeout(function(){ location.href = 'about:blank'; }, 500);</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr) << "the real view was not made";
  EXPECT_EQ(v->stage(), &stage());
  ASSERT_TRUE(until([&] { return v->stage() == nullptr; }, 20000));
  // The move to about:blank is cancelled, and it is not handed outside as a link either.
  EXPECT_TRUE(logged("cancelled"));
  EXPECT_TRUE(links().empty());
  // The next tap shows it again without a new load.
  overlay->openParents();
  EXPECT_EQ(v->stage(), &stage());
  EXPECT_EQ(count("load"), 1);
}

// A page cannot open anything by itself: not by a frame of another host, not by a script that
// changes its address over and over, not by a click it makes itself.
TEST_F(BrowserTest, APageOpensNothingByItself) {
  const std::string target = otherHost.url("/elsewhere");
  open("<a id='a' href='" + target + "'>more</a><iframe src='" + target + "'></iframe><script>"
       "var n = 0; var t = setInterval(function(){ if (++n <= 50) { location.href = '" + target + "?' + n; return; }"
       // Last, so that no later navigation can take its place before it is asked about.
       " clearInterval(t); document.getElementById('a').click(); location.href = 'market://details?id=seaside'; }, 20);</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  loaded(v);
  ASSERT_TRUE(until([&] { return count("cancelled") >= 5; }, 20000));
  ASSERT_TRUE(until([&] { return traced("no tap started cancelled: market:"); }, 20000));
  EXPECT_TRUE(links().empty());
  EXPECT_TRUE(traced("no tap started cancelled"));
  EXPECT_EQ(v->stage(), &stage());
  EXPECT_EQ(v->location(), server.url("/appresource/pages/forparents.html"));
}

// The user's tap on a link opens it outside, once, and the page stays; store links too.
TEST_F(BrowserTest, ATappedLinkOpensOutsideAndThePageStays) {
  const std::string target = otherHost.url("/elsewhere");
  tapLink("<a href='" + target + "' " + FILL + ">more</a>");
  EXPECT_EQ(links(), std::vector<std::string>{target});
}

TEST_F(BrowserTest, OneTapOpensOneLinkHoweverManyThePageMakesOfIt) {
  // The tap's own link, then twenty more navigations the page makes in the tap's wake.
  tapLink("<a href='market://details?id=seaside' " + FILL + " onclick=\"for (var i = 1; i <= 20; ++i) setTimeout("
          "function(k){ return function(){ location.href = '" + otherHost.url("/again") + "?' + k; }; }(i), 20 * i);\">more</a>");
  // WebKit may fold navigations that follow each other closely into one; some always come.
  ASSERT_TRUE(until([&] { return count("cancelled") >= 2; }, 20000));
  waitMs(1000);
  EXPECT_EQ(links(), std::vector<std::string>{"market://details?id=seaside"});
}

// Nothing of a child's browsing stays on the machine: no disk cache, cookies or local storage.
TEST_F(BrowserTest, ThePageLeavesNothingOnDisk) {
  const auto home = std::filesystem::temp_directory_path() / ("seaside-browser-home-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "data");
  std::filesystem::create_directories(home / "cache");
  ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  open("<p>for parents</p><script>localStorage.setItem('seen', 'yes'); document.cookie = 'seen=yes; max-age=999999';"
       "indexedDB.open('kept');</script>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  loaded(v);
  waitMs(2000);
  std::vector<std::string> kept;
  for (auto& f : std::filesystem::recursive_directory_iterator(home))
    if (!f.is_directory() && f.path().string().find("dconf") == std::string::npos) kept.push_back(f.path().string());
  v->dispose();
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_CACHE_HOME");
  std::filesystem::remove_all(home);
  EXPECT_EQ(kept, std::vector<std::string>{});
}

TEST_F(BrowserTest, AKilledHelperIsNoticedAndTheViewOpensAgain) {
  open("<p>for parents</p>");
  auto* v = view();
  ASSERT_NE(v, nullptr);
  loaded(v);
  // Checked before the kill, because a pid of 0 or less would signal a whole group of processes.
  ASSERT_GT(v->helperPid(), 0);
  ::kill(v->helperPid(), SIGKILL);
  // The loss is noticed while frames run, not at the moment of the kill.
  ASSERT_TRUE(until([&] { return !v->helperRunning(); }, 5000));
  EXPECT_TRUE(logged("helper-ended"));
  overlay->openParents();
  EXPECT_TRUE(v->helperRunning());
  loaded(v);
  // One entry for the helper that was killed and one for its replacement.
  EXPECT_EQ(count("helper"), 2);
}

TEST_F(BrowserTest, AFailedPageIsTakenAwayAndLoadedAgainOnTheNextTap) {
  testsupport::LoopbackServer closed;
  // The server exists only to yield an address where nothing answers; it is read before stop().
  const std::string host = closed.url("");
  closed.stop();  // nothing answers there any more
  open("", host);
  auto* v = view();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(until([&] { return v->stage() == nullptr; }, 20000));
  overlay->openParents();
  EXPECT_EQ(v->stage(), &stage());
  // A failed page costs a second load, whereas a page that closed itself is shown again with one.
  EXPECT_EQ(count("load"), 2);
}

}  // namespace
