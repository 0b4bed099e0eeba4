/*
 * Drives the start-up load against a loopback HTTP server: the configuration request, its JSON
 * reply, the resource file that the reply names, and the network monitor that stands in while
 * things are missing. A test routes the server's answers first, then start() gives host_ to the
 * manager, and until() or waitMs() let the app run until loadStep, isResReady or a trace shows how
 * far it came. Both fixtures store the server's address under makerHost before the loader or
 * monitor is used. MonitorTest works on the monitor alone, without a manager.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include "cartoons/CartoonsTest.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/MoviesController.h"
#include "cartoons/NetworkMonitor.h"
#include "cartoons/ResFile.h"
#include "cartoons/ViewParts.h"
#include "support/LoopbackServer.h"

using cartoons::ExternalResManager;
using cartoons::NetworkMonitor;
using platform::Value;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

std::string query(const std::string& target, const std::string& key) {
  auto at = target.find("&" + key + "=");
  if (at == std::string::npos) at = target.find("?" + key + "=");
  if (at == std::string::npos) return "<none>";
  // Skips the separator, the key and the equals sign: for "version" that is 7 + 2 = 9 characters.
  at += key.size() + 2;
  // For the last parameter find() gives npos, and npos - at still exceeds what is left, so
  // substr() takes the rest of the target.
  return target.substr(at, target.find('&', at) - at);
}

// A resource file: a library text whose root holds the thumbnail views.
const char* RES = R"({"_root": "cartoons.test::Res",
  "cartoons.test::Res": {"children": [
    {"name": "thumbA", "rect": [0, 0, 10, 10]}, {"name": "thumbB", "rect": [0, 0, 10, 10]}]}})";

// Fixture for tests that run the manager's whole chain. The server is a member, so it and its
// request log last for one test, across any fresh() calls inside it.
class LoaderTest : public CartoonsTest {
 protected:
  LoopbackServer server;
  void SetUp() override {
    CartoonsTest::SetUp();
    // This has to be stored before start(), and stored again by tests that call fresh(), since
    // SetUp runs only once per test.
    platform::Settings::instance().set("makerHost", server.base());
    // The monitor finds its host through this route; MonitorTest answers it with 503 to keep the
    // host unfound.
    server.route("/", Reply(200, "ok"));
    server.route("/res.json", Reply(200, RES, "application/json"));
  }
  // Builds a complete configuration reply that tests then damage or trim. `status` decides whether
  // the cartoons are loaded too. Links sit apart from the entries, in "info" under the entry's id,
  // and exist just for t0 and c1, so t1 can show what an entry without a link gets.
  Value reply(const std::string& status = "off") {
    Value thumbs = Value::array();
    // Even ids use thumbA and odd ids thumbB, so t0 to t6 alternate between the two views of the
    // resource file.
    for (int i = 0; i < 7; ++i) thumbs.push_back({{"id", "t" + std::to_string(i)}, {"view", i % 2 ? "thumbB" : "thumbA"}});
    return Value{{"rate", "https://rate.example/app"},
                 {"resURL", server.url("/res.json")},
                 {"info", {{"t0", {{"link", "https://t0.example/"}}}, {"c1", {{"link", "https://c1.example/"}}}}},
                 {"thumbs", thumbs},
                 {"covers", Value::array({{{"id", "c1"}, {"frame", 2}}})},
                 {"apps", Value::array({{{"id", "c1"}, {"name", "app1"}}})},
                 {"parentMessage", {{"privacy", "https://p.example/"}}},
                 {"movieSetting", {{"status", status}, {"asset", server.url("/views.json")}, {"newVideo", "x"}, {"limit", 12}}},
                 {"movies", Value::array()}};
  }
  std::shared_ptr<ExternalResManager> start() {
    auto m = ExternalResManager::getInstance();
    m->init(host_);
    return m;
  }
  // Configuration requests since `skip` earlier ones.
  std::vector<std::string> configTargets(size_t skip = 0) {
    std::vector<std::string> out;
    for (auto& r : server.requests())
      if (r.path == "/appinfo/getinfo/") out.push_back(r.target);
    // The min() keeps the erase inside the vector: with 2 requests and a skip of 3 it clears the
    // list instead of running past its end.
    out.erase(out.begin(), out.begin() + long(std::min(skip, out.size())));
    return out;
  }
};

// Each case needs three requests, as the first two are refused. The expected ids show that the
// "air." prefix is dropped while "airport", which merely begins with the same letters, stays
// whole. An empty device name is reported as ios.
TEST_F(LoaderTest, RequestCarriesTheIdWithoutAirThePlatformAndAFreshCacheValueOnEveryRetry) {
  struct Case {
    const char* device;
    const char* appId;
    const char* id;
    const char* platform;
  } cases[] = {{"android-phone", "air.com.maker.seaside", "com.maker.seaside", "android"},
               {"ios-tablet", "com.maker.seaside", "com.maker.seaside", "ios"},
               {"", "airport", "airport", "ios"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.device);
    fresh();
    auto& s = platform::Settings::instance();
    s.set("makerHost", server.base());
    s.set("device", c.device);
    s.set("appId", c.appId);
    s.set("aspectRatio", "landscape");
    int calls = 0;
    // The counter is raised before the comparison, so requests 1 and 2 get a 500 and request 3
    // gets an empty object.
    server.route("/appinfo/getinfo/", [&calls](const testsupport::SeenRequest&) {
      return ++calls < 3 ? Reply(500, "busy") : Reply(200, "{}");
    });
    // The log still holds the requests of earlier cases, so their number is taken before start()
    // and skipped in every later count.
    const size_t seen = configTargets().size();
    auto m = start();
    EXPECT_EQ(m->loadStep, 1);
    ASSERT_TRUE(until([&] { return configTargets(seen).size() == 1; }));
    // Two failures, each retried after 10 s.
    waitMs(9000);
    // The predicate never holds, so until() simply runs to its limit. This gives a retry sent too
    // early the chance to arrive and be counted.
    until([] { return false; }, 20);
    EXPECT_EQ(configTargets(seen).size(), 1u);
    // 9000 + 1500 = 10500 ms, just past the 10 s retry delay.
    waitMs(1500);
    ASSERT_TRUE(until([&] { return configTargets(seen).size() == 2; }));
    waitMs(10500);
    ASSERT_TRUE(until([&] { return configTargets(seen).size() == 3; }));
    auto t = configTargets(seen);
    EXPECT_EQ(query(t[0], "version"), "2");
    EXPECT_EQ(query(t[0], "app_id"), c.id);
    EXPECT_EQ(query(t[0], "orien"), "landscape");
    EXPECT_EQ(query(t[0], "platform"), c.platform);
    EXPECT_NE(query(t[0], "_cache"), query(t[1], "_cache"));
    EXPECT_NE(query(t[1], "_cache"), query(t[2], "_cache"));
    // An empty object is a valid reply: the load moves on to step 2 with no fields at all.
    EXPECT_TRUE(until([&] { return m->loadStep == 2; }));
    // Replaces the handler before `calls`, which it holds by reference, goes out of scope at the
    // end of this round.
    server.route("/appinfo/getinfo/", Reply(404, ""));
  }
}

// Runs the chain to its end with the cartoons switched off. Everything the manager's getters
// return must be filled, while the views file is never requested.
TEST_F(LoaderTest, ReplyLoadsTheResourceFileWithProgressAndOpensThePagesButNotTheCartoonsWhenOff) {
  server.route("/appinfo/getinfo/", Reply(200, reply("off").dump(), "application/json"));
  auto m = start();
  auto monitor = NetworkMonitor::getInstance();
  EXPECT_EQ(monitor->parent(), m->content().get());
  EXPECT_EQ(m->content()->parent(), host_.get());
  EXPECT_FALSE(monitor->visible());
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  EXPECT_EQ(m->loadStep, 2);
  EXPECT_EQ(m->getRateURL(), "https://rate.example/app");
  // The cover entry itself has no link; it is joined in from "info" by the id c1. The apps entry
  // with the same id gets the same link.
  EXPECT_EQ(m->getCoversConfig()[0]["link"], "https://c1.example/");
  EXPECT_EQ(m->getAppsConfig()[0]["link"], "https://c1.example/");
  EXPECT_EQ(m->getParentMessageConfig()["privacy"], "https://p.example/");
  // The thumbnails now hold the resource file's own children.
  auto thumbs = m->getCrossPromoConfig(2);
  ASSERT_EQ(thumbs.size(), 2u);
  ASSERT_TRUE(thumbs[0].view);
  EXPECT_EQ(thumbs[0].view->name, "thumbA");
  EXPECT_EQ(thumbs[1].view->name, "thumbB");
  EXPECT_EQ(thumbs[0].entry["link"], "https://t0.example/");
  // No "info" entry exists for t1, so its link reads as an empty string and not as a missing key.
  EXPECT_EQ(thumbs[1].entry["link"], "");
  // The progress view reports the file's size once the host has been found.
  auto* progress = cartoons::part(monitor.get(), "loadingProgressView");
  ASSERT_TRUE(progress);
  EXPECT_TRUE(progress->visible());
  // The expected total is the byte length of the body served for /res.json, so the view must count
  // that file and not the configuration reply.
  const std::string size = std::to_string(std::string(RES).size());
  EXPECT_EQ(cartoons::textOf(progress, "totalTxt")->text, "/" + size);
  EXPECT_EQ(cartoons::textOf(progress, "progressTxt")->text, "100%");
  EXPECT_FALSE(cartoons::MoviesController::getInstance()->ready());
  EXPECT_FALSE(traced("load res"));
  EXPECT_EQ(server.hits("/views.json"), 0);
  // A second "NetworkOK" fetches nothing again.
  const int before = server.hits("/appinfo/getinfo/");
  monitor->dispatchEvent(NetworkMonitor::NETWORK_OK);
  until([] { return false; }, 30);
  EXPECT_EQ(server.hits("/appinfo/getinfo/"), before);
}

// Each call continues where the last one stopped, modulo the number of thumbs. With 7 thumbs and a
// window of 5 the starts are 0, 5 and 10 % 7 = 3, which gives 01234, 56012 and 34560.
TEST_F(LoaderTest, CrossPromoWindowsWrapAroundTheThumbs) {
  server.route("/appinfo/getinfo/", Reply(200, reply().dump(), "application/json"));
  auto m = start();
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  auto ids = [&](int limit) {
    std::string s;
    // Drops the leading "t" of each id, so a window reads as a row of digits.
    for (auto& t : m->getCrossPromoConfig(limit)) s += t.entry["id"].get<std::string>().substr(1);
    return s;
  };
  EXPECT_EQ(ids(5), "01234");
  EXPECT_EQ(ids(5), "56012");
  EXPECT_EQ(ids(5), "34560");

  // Three thumbs and a window of five repeat entries.
  fresh();
  platform::Settings::instance().set("makerHost", server.base());
  Value r = reply();
  // Fewer thumbs than the window: the walk wraps inside a single call and gives 0, 1, 2, 0, 1.
  r["thumbs"] = Value::array({{{"id", "t0"}, {"view", "thumbA"}}, {{"id", "t1"}, {"view", "thumbA"}}, {{"id", "t2"}, {"view", "thumbB"}}});
  server.route("/appinfo/getinfo/", Reply(200, r.dump(), "application/json"));
  m = start();
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  EXPECT_EQ(ids(5), "01201");
}

// Separates the two kinds of failure: an unreadable configuration reply is final, whereas an
// unreadable resource file is fetched again after the retry delay.
TEST_F(LoaderTest, BrokenRepliesGetTheirFallbacks) {
  // A reply that is not JSON ends it all: no resource file, and the pages keep answering with
  // the network monitor.
  server.route("/appinfo/getinfo/", Reply(200, "{\"rate\": oops"));
  auto m = start();
  ASSERT_TRUE(until([&] { return m->loadStep == 2; }));
  until([] { return false; }, 30);
  EXPECT_TRUE(traced("parse error"));
  EXPECT_EQ(server.hits("/res.json"), 0);
  EXPECT_FALSE(m->isResReady);
  m->showMoreApps();
  EXPECT_TRUE(NetworkMonitor::getInstance()->visible());
  // Twice the 10 s retry delay. The count staying at 1 shows that a parse error, unlike a 500,
  // starts no retry.
  waitMs(20000);
  EXPECT_EQ(server.hits("/appinfo/getinfo/"), 1);

  // A corrupt resource file is retried like a failed one, and the reply's odd fields are absorbed.
  fresh();
  platform::Settings::instance().set("makerHost", server.base());
  Value r = reply();
  // A string where a list belongs, and below it an array where an object belongs. Neither may stop
  // the load; the covers just come out empty.
  r["covers"] = "not a list";
  r["info"] = Value::array();
  server.route("/appinfo/getinfo/", Reply(200, r.dump(), "application/json"));
  // The status is 200 but the closing brace is missing, so the failure shows only when the text is
  // parsed.
  server.route("/res.json", Reply(200, "{\"_root\": 12"));
  m = start();
  ASSERT_TRUE(until([&] { return server.hits("/res.json") == 1; }));
  until([] { return false; }, 30);
  EXPECT_TRUE(traced("unreadable resource file"));
  EXPECT_FALSE(m->isResReady);
  EXPECT_TRUE(m->getCoversConfig().empty());
  // The good file must be routed before the wait below, because the retry falls due within it.
  server.route("/res.json", Reply(200, RES, "application/json"));
  waitMs(10100);
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  EXPECT_EQ(server.hits("/res.json"), 2);
}

TEST_F(LoaderTest, PagesBeforeTheResourceFileShowTheMonitorWhichHidesByItself) {
  server.route("/appinfo/getinfo/", Reply(200, reply().dump(), "application/json"));
  // The delay holds the file back and opens a gap in which loadStep is already 2 but isResReady is
  // still false. The page has to be asked for inside that gap.
  server.route("/res.json", Reply(200, RES, "application/json").delay(300));
  auto m = start();
  ASSERT_TRUE(until([&] { return m->loadStep == 2; }));
  m->showMoreApps();
  auto monitor = NetworkMonitor::getInstance();
  EXPECT_TRUE(monitor->visible());
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  EXPECT_FALSE(monitor->visible());
}

// Fixture for the monitor by itself. It routes nothing in SetUp, so a test that needs the host
// found or refused must set the "/" route.
class MonitorTest : public CartoonsTest {
 protected:
  LoopbackServer server;
  void SetUp() override {
    CartoonsTest::SetUp();
    platform::Settings::instance().set("makerHost", server.base());
  }
};

// Walks the overlay through its states: hint, wait after a retry, hint again, then progress once
// the host answers. At most one of hint and wait is visible at each check.
TEST_F(MonitorTest, WaitsWithHintAndRetryUntilTheHostAnswers) {
  server.route("/", Reply(503, "down"));
  auto monitor = NetworkMonitor::getInstance();
  monitor->show();
  int ok = 0;
  monitor->addEventListener(NetworkMonitor::NETWORK_OK,
                            platform::EventListener::fn(nullptr, [&ok](platform::Event&) { ++ok; }));
  host_->addChild(monitor);
  auto* hint = cartoons::part(monitor.get(), "hintView");
  auto* wait = cartoons::part(monitor.get(), "waitView");
  ASSERT_TRUE(hint && wait);
  ASSERT_TRUE(until([&] { return hint->visible(); }));
  EXPECT_FALSE(wait->visible());
  // Retry shows the wait for 5 s, then the hint again.
  auto p = centre(cartoons::part(hint, "retryBtn"));
  tap(p.x, p.y);
  EXPECT_FALSE(hint->visible());
  EXPECT_TRUE(wait->visible());
  waitMs(4800);
  EXPECT_TRUE(wait->visible());
  // 4800 + 300 = 5100 ms, so the 5 s wait ends between the two checks.
  waitMs(300);
  EXPECT_FALSE(wait->visible());
  EXPECT_TRUE(hint->visible());
  // The host answers during a second wait: the wait ends at once.
  tap(p.x, p.y);
  // The route changes only after the tap, so the answer arrives while the second wait is still
  // running.
  server.route("/", Reply(200, "ok"));
  ASSERT_TRUE(until([&] { return ok == 1; }));
  EXPECT_TRUE(monitor->found());
  EXPECT_FALSE(hint->visible());
  EXPECT_FALSE(wait->visible());
  EXPECT_TRUE(cartoons::part(monitor.get(), "loadingProgressView")->visible());
  // Longer than the 5 s wait that was cut short. If its timer were still running, the hint would
  // come back here; NETWORK_OK must not be sent twice either.
  waitMs(6000);
  EXPECT_FALSE(hint->visible());
  EXPECT_EQ(ok, 1);
  // Close only hides the overlay.
  auto c = centre(cartoons::part(monitor.get(), "btnClose"));
  tap(c.x, c.y);
  EXPECT_FALSE(monitor->visible());
}

TEST_F(MonitorTest, ProgressNeedsATotalAndShowsBytesAndPercent) {
  auto monitor = NetworkMonitor::getInstance();
  auto* view = cartoons::part(monitor.get(), "loadingProgressView");
  ASSERT_TRUE(view);
  // With a total of 0 there is no percentage to work out, so the texts stay as they were.
  monitor->setProgress(10, 0);
  EXPECT_EQ(cartoons::textOf(view, "progressTxt")->text, "0%");
  EXPECT_EQ(cartoons::textOf(view, "loadedTxt")->text, "");
  monitor->setProgress(512, 1024);
  EXPECT_EQ(cartoons::textOf(view, "loadedTxt")->text, "512");
  EXPECT_EQ(cartoons::textOf(view, "totalTxt")->text, "/1024");
  EXPECT_EQ(cartoons::textOf(view, "progressTxt")->text, "50%");
  // The bar's frame number is the percentage itself: 512 of 1024 is 50%, frame 50.
  EXPECT_EQ(cartoons::frameOf(cartoons::part(view, "progressBar")), 50);
}

// Checks the monitor's placement on a 4:3 stage: the close button keeps scaled margins of 90 and
// 86 below the placeholder strip, and the hint is centred, 2048 / 2 = 1024.
TEST_F(MonitorTest, LayoutFollowsTheFit) {
  makeStage(2048, 1536);
  auto monitor = NetworkMonitor::getInstance();
  host_->addChild(monitor);
  auto ss = app::ScreenSolution::getInstance();
  auto* close = cartoons::part(monitor.get(), "btnClose");
  EXPECT_DOUBLE_EQ(close->scaleX(), ss->scale);
  EXPECT_DOUBLE_EQ(close->x(), 90 * ss->scale);
  EXPECT_DOUBLE_EQ(close->y(), ss->yPlaceHolder + 86 * ss->scale);
  auto* hint = cartoons::part(monitor.get(), "hintView");
  EXPECT_DOUBLE_EQ(hint->x(), 1024);
  EXPECT_DOUBLE_EQ(hint->y(), ss->curH / 2);
  // A change of fit alone must move the parts, without the monitor being added again: 1920 / 2 =
  // 960.
  ss->update(1920, 1080);
  EXPECT_DOUBLE_EQ(hint->x(), 960);
}

}  // namespace

namespace {

// The downloaded file defines a symbol under a name the app already uses. The whole file is
// refused, so isResReady stays false.
TEST_F(LoaderTest, AResourceFileMayNotReplaceTheAppsOwnArt) {
  server.route("/appinfo/getinfo/", Reply(200, reply().dump(), "application/json"));
  server.route("/res.json", Reply(200, R"({"_root": "ui::NetworkMonitor", "ui::NetworkMonitor": {"children": []}})"));
  auto m = start();
  ASSERT_TRUE(until([&] { return traced("would replace the app's symbol ui::NetworkMonitor"); }));
  EXPECT_FALSE(m->isResReady);
  // The file's version has no children, so finding hintView proves that the app's own symbol is
  // still registered.
  EXPECT_TRUE(platform::ClassRegistry::instance().create("ui::NetworkMonitor")->getChildByName("hintView"));
}

// A picture the downloaded resource file names by a local path is refused; the file still loads.
TEST_F(LoaderTest, AResourceFileReadsNoLocalPicture) {
  std::string png = ::testing::TempDir() + "/red.png";
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 2);
  // The picture must really exist, or its absence from the view could be due to a missing file and
  // not to the refusal.
  ASSERT_EQ(cairo_surface_write_to_png(surface, png.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  server.route("/appinfo/getinfo/", Reply(200, reply().dump(), "application/json"));
  // The raw string is broken to insert the picture's path. One bitmap uses an absolute path, the
  // other climbs with "..", and the plain box shows that the rest of the file still loads.
  server.route("/res.json", Reply(200, R"({"_root": "res::Root", "res::Root": {"children": [
      {"bitmap": ")" + png + R"(", "name": "stolen"}, {"bitmap": "../../etc/x.png", "name": "climb"},
      {"rect": [0, 0, 10, 10], "name": "box"}]}})"));
  auto m = start();
  ASSERT_TRUE(until([&] { return m->isResReady; }));
  EXPECT_TRUE(traced("red.png\" refused"));
  EXPECT_TRUE(traced("x.png\" refused"));
  auto root = platform::ClassRegistry::instance().create("res::Root");
  EXPECT_EQ(root->getChildByName("stolen"), nullptr);
  EXPECT_EQ(root->getChildByName("climb"), nullptr);
  EXPECT_NE(root->getChildByName("box"), nullptr);
}

// Covers two ways to recurse without end: symbols that contain each other, and JSON nested far too
// deep.
TEST_F(LoaderTest, AResourceFileWithSymbolsInsideThemselvesOrNestedTooDeepIsCutNotCrashed) {
  server.route("/appinfo/getinfo/", Reply(200, reply().dump(), "application/json"));
  // The loop takes two steps, res::Loop to res::Back and back again, so comparing a symbol with
  // its direct children would not find it.
  server.route("/res.json", Reply(200, R"({"_root": "res::Loop", "res::Loop": {"children": [{"symbol": "res::Back"}]},
                                             "res::Back": {"children": [{"symbol": "res::Loop", "name": "again"}]}})"));
  auto m = start();
  ASSERT_TRUE(until([&] { return traced("\"res::Loop\" contains itself"); }));

  // The 5000 opening brackets are all closed again, so the text is well formed and its depth alone
  // is the reason for refusing it.
  std::string deep = "{\"_root\": \"res::Deep\", \"res::Deep\": {\"x\": " + std::string(5000, '[') +
                     std::string(5000, ']') + "}}";
  EXPECT_FALSE(platform::make<cartoons::ResFile>()->loadText(deep, "deep.json"));
  EXPECT_TRUE(traced("nesting deeper than"));
}

}  // namespace
