/*
 * Runs UrlLoader against loopback servers and checks how each load ends: complete, input/output
 * error or security error. Most tests go through fetch, which listens, starts the load, makes sure
 * nothing is reported inside the call and runs frames until an outcome comes. The loader is kept
 * in last so that its status and body can be read afterwards. Tests about closing, replacing or
 * dropping a loader handle it themselves, because there the order of calls is what matters.
 */
#include <chrono>

#include "WebTestSupport.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/web/Json.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/UrlLoader.h"

using namespace platform;
using testsupport::Reply;
using testsupport::runFramesUntil;

namespace {
// The three ways a load can end. Watching them all lets a test notice an outcome of the wrong kind
// or a second one.
const std::vector<std::string> kOutcomes = {Event::COMPLETE, ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR};
}

class UrlLoaderTest : public WebFixture {
 protected:
  // Loads url and runs frames until an outcome; fails the test when none comes in time.
  Recorded fetch(const std::string& url, std::shared_ptr<UrlLoader> loader = nullptr) {
    if (!loader) loader = make<UrlLoader>();
    // Holds the loader beyond this call, and until the next fetch, so that the caller can read its
    // results.
    last = loader;
    Recorded r;
    // Listening starts before load, otherwise an outcome sent inside the call would go unseen.
    r.watch(*loader, kOutcomes);
    loader->load(url);
    EXPECT_FALSE(r.any()) << "an outcome came inside load()";
    EXPECT_TRUE(runFramesUntil([&] { return r.any(); })) << "no outcome for " << url;
    return r;
  }
  std::shared_ptr<UrlLoader> last;
};

TEST_F(UrlLoaderTest, RepliesGiveTheirOutcomeBodyAndStatus) {
  server.route("/good.json", Reply(200, R"({"status":"on","n":[1,2]})", "application/json"));
  server.route("/bad.json", Reply(200, "{\"status\": on", "application/json"));
  server.route("/empty", Reply(200, ""));
  server.route("/nocontent", Reply(204, ""));
  server.route("/missing", Reply(404, "gone"));
  server.route("/broken", Reply(500, "oops"));
  // This reply gives no length, so the end of the connection marks the end of the body.
  server.route("/unsized", Reply(200, "streamed until close").unsized());

  struct Case {
    const char* path;
    const char* outcome;
    int status;
    const char* body;
  } cases[] = {
      {"/good.json", Event::COMPLETE, 200, R"({"status":"on","n":[1,2]})"},
      {"/bad.json", Event::COMPLETE, 200, "{\"status\": on"},
      {"/empty", Event::COMPLETE, 200, ""},
      {"/nocontent", Event::COMPLETE, 204, ""},
      {"/unsized", Event::COMPLETE, 200, "streamed until close"},
      {"/missing", ErrorEvent::IO_ERROR, 404, "gone"},
      {"/broken", ErrorEvent::IO_ERROR, 500, "oops"},
      {"/no-such-route", ErrorEvent::IO_ERROR, 404, "not found"},
  };
  for (auto& c : cases) {
    Recorded r = fetch(server.url(c.path));
    // Must stop the test when it fails, and also rules out a load that reports twice.
    ASSERT_EQ(r.types.size(), 1u) << c.path;
    EXPECT_EQ(r.last(), c.outcome) << c.path;
    EXPECT_EQ(last->status(), c.status) << c.path;
    EXPECT_EQ(last->data(), c.body) << c.path;
    EXPECT_FALSE(last->loading()) << c.path;
    if (r.last() == ErrorEvent::IO_ERROR) {
      // An HTTP error still carries its details: the status is in errorID and in the text, and the
      // body of the reply stays readable in data.
      EXPECT_EQ(r.errorID, c.status) << c.path;
      EXPECT_NE(r.text.find(std::to_string(c.status)), std::string::npos) << r.text;
    }
  }

  // The good reply parses; the bad one gives the parser's message to the caller.
  Recorded good = fetch(server.url("/good.json"));
  auto v = Json::parse(last->data());
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["status"], "on");
  // The loader does not judge the body, so broken JSON counts as complete. The fault shows only
  // when the caller parses it.
  fetch(server.url("/bad.json"));
  std::string error;
  EXPECT_FALSE(Json::parse(last->data(), &error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST_F(UrlLoaderTest, RefusedAndEmptyAddressesFailFromTheNextFrameWithoutConnecting) {
  struct Case {
    std::string url;
    const char* outcome;
  } cases[] = {
      {"", ErrorEvent::IO_ERROR},
      {"nonsense", ErrorEvent::IO_ERROR},
      {"file:///etc/hostname", ErrorEvent::SECURITY_ERROR},
      {"http://127.0.0.2:" + std::to_string(server.port()) + "/good", ErrorEvent::SECURITY_ERROR},
  };
  for (auto& c : cases) {
    Recorded r = fetch(c.url);
    EXPECT_EQ(r.types, std::vector<std::string>{c.outcome}) << c.url;
    // Status 0 means that no reply was received.
    EXPECT_EQ(last->status(), 0) << c.url;
    EXPECT_TRUE(traced("[UrlLoader]")) << c.url;
  }
  // Counted at the server: the address with this server's port was turned down before a connection
  // was made, not after.
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(UrlLoaderTest, RedirectsAreFollowedOnThisMachineAndRefusedElsewhereWithoutContact) {
  testsupport::LoopbackServer outside("127.0.0.2");  // "outside" for the policy, yet on this machine
  outside.route("/x", Reply(200, "should never be fetched"));
  auto to = [](std::string where) { return Reply::redirect(std::move(where)); };
  server.route("/final", Reply(200, "arrived"));
  server.route("/hop", to("/final"));
  // Points at itself, so the load can end only through the limit on redirects.
  server.route("/loop", to("/loop"));
  server.route("/to-file", to("file:///etc/passwd"));
  server.route("/to-outside-https", to("https://127.0.0.2:" + std::to_string(outside.port()) + "/x"));
  server.route("/to-outside-http", to(outside.url("/x")));

  Recorded ok = fetch(server.url("/hop"));
  EXPECT_EQ(ok.last(), Event::COMPLETE);
  EXPECT_EQ(last->data(), "arrived");
  // finalUrl names the address that answered, not the one that was asked for.
  EXPECT_EQ(last->finalUrl(), server.url("/final"));

  Recorded loop = fetch(server.url("/loop"));
  EXPECT_EQ(loop.last(), ErrorEvent::IO_ERROR);
  EXPECT_NE(loop.text.find("redirects"), std::string::npos) << loop.text;

  for (const char* path : {"/to-file", "/to-outside-https", "/to-outside-http"}) {
    Recorded r = fetch(server.url(path));
    EXPECT_EQ(r.types, std::vector<std::string>{ErrorEvent::SECURITY_ERROR}) << path;
    // The 302 is the last reply received, since its target was never contacted.
    EXPECT_EQ(last->status(), 302) << path;
  }
  // Give a wrongly followed redirect time to land before counting.
  runFramesUntil([] { return false; }, 20, 100);
  EXPECT_EQ(outside.connections(), 0);
}

TEST_F(UrlLoaderTest, TimeOutsAndTheSizeCapEndRequestsAsIoErrors) {
  Settings::instance().set("webTimeoutMs", 300);
  Settings::instance().set("webMaxBodyBytes", 1000);
  server.route("/slow", Reply(200, "late").delay(3000));
  server.route("/big", Reply(200, std::string(5000, 'x')));
  // With a length given, /big can be refused from its header. Here the bytes have to be counted as
  // they arrive.
  server.route("/big-unsized", Reply(200, std::string(5000, 'x')).unsized());
  // Exactly 1000 bytes: the cap itself is still allowed.
  server.route("/at-cap", Reply(200, std::string(1000, 'y')));

  auto t0 = std::chrono::steady_clock::now();
  Recorded slow = fetch(server.url("/slow"));
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(slow.last(), ErrorEvent::IO_ERROR);
  // Leaves out the first letter so that both "Timed out" and "timed out" match.
  EXPECT_NE(slow.text.find("imed out"), std::string::npos) << slow.text;
  // The time-out is 300 ms and the reply comes after 3000. A bound of 2500 leaves room for a slow
  // machine and still tells the two apart.
  EXPECT_LT(ms, 2500) << "the time-out did not cut the wait short";

  for (const char* path : {"/big", "/big-unsized"}) {
    Recorded r = fetch(server.url(path));
    EXPECT_EQ(r.last(), ErrorEvent::IO_ERROR) << path;
    EXPECT_NE(r.text.find("larger than 1000"), std::string::npos) << r.text;
  }
  Recorded at = fetch(server.url("/at-cap"));
  EXPECT_EQ(at.last(), Event::COMPLETE);
  EXPECT_EQ(last->data().size(), 1000u);

  // A loader's own time-out overrides the setting.
  auto patient = make<UrlLoader>();
  // The reply takes 400 ms, which the setting of 300 would cut off, so success shows that this
  // value is the one in use.
  patient->timeoutMs = 5000;
  server.route("/slowish", Reply(200, "worth the wait").delay(400));
  Recorded r = fetch(server.url("/slowish"), patient);
  EXPECT_EQ(r.last(), Event::COMPLETE);
}

TEST_F(UrlLoaderTest, AClosedPortIsAnIoError) {
  // Takes the port of a server that is already gone, so the connection fails and no status is ever
  // received.
  int port;
  {
    testsupport::LoopbackServer gone;
    port = gone.port();
  }
  Recorded r = fetch("http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_EQ(r.last(), ErrorEvent::IO_ERROR);
  EXPECT_EQ(last->status(), 0);
}

TEST_F(UrlLoaderTest, ClosingOrDroppingARequestSilencesIt) {
  server.route("/slow", Reply(200, "late").delay(300));
  server.route("/fast", Reply(200, "fast"));

  // Two requests in flight at the server: one closed, one dropped.
  auto closed = make<UrlLoader>();
  Recorded rc;
  rc.watch(*closed, kOutcomes);
  closed->load(server.url("/slow"));
  auto dropped = make<UrlLoader>();
  dropped->load(server.url("/slow"));
  // Both requests must have reached the server first, or closing would only cancel loads that had
  // not really begun.
  ASSERT_TRUE(runFramesUntil([&] { return server.hits("/slow") == 2; }));
  closed->close();
  dropped.reset();
  EXPECT_FALSE(closed->loading());

  // A failure queued for the next frame, then closed.
  auto failing = make<UrlLoader>();
  Recorded rf;
  rf.watch(*failing, kOutcomes);
  // An empty address fails without any network, from the next frame on. Closing before that frame
  // has to remove the queued failure.
  failing->load("");
  failing->close();

  // A second load replaces the first: only the second one's outcome comes.
  auto reloaded = make<UrlLoader>();
  Recorded rr;
  rr.watch(*reloaded, kOutcomes);
  reloaded->load(server.url("/slow"));
  // Started while the slow load is still open. Its reply would come about 300 ms later and must
  // not overwrite "fast" or add an outcome.
  reloaded->load(server.url("/fast"));

  ASSERT_TRUE(runFramesUntil([&] { return rr.any(); }));
  runFramesUntil([] { return false; }, 200, 600);  // past the slow replies
  EXPECT_FALSE(rc.any());
  EXPECT_FALSE(rf.any());
  EXPECT_EQ(rr.types, std::vector<std::string>{Event::COMPLETE});
  EXPECT_EQ(reloaded->data(), "fast");
  // The abandoned requests have to leave the pump as well, not just lose their listeners.
  EXPECT_EQ(RequestPump::instance().active(), 0u);
}

TEST_F(UrlLoaderTest, ListenersMayReloadOrDropTheirLoader) {
  server.route("/a", Reply(200, "a"));
  server.route("/b", Reply(200, "b"));
  auto loader = make<UrlLoader>();
  std::vector<std::string> bodies;
  // The lambda uses the test's own loader variable by reference. The first reply starts a new load
  // from inside the event, and the second gives up the test's reference while the event is still
  // being handled.
  loader->addEventListener(Event::COMPLETE, EventListener::fn(nullptr, [&](Event&) {
    bodies.push_back(loader->data());
    if (bodies.size() == 1) loader->load(server.url("/b"));
    else loader.reset();  // dropped from its own listener
  }));
  loader->load(server.url("/a"));
  ASSERT_TRUE(runFramesUntil([&] { return bodies.size() == 2; }));
  // The extra parentheses keep the macro from taking the comma inside the braces as the end of its
  // argument.
  EXPECT_EQ(bodies, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(loader);
}

TEST_F(UrlLoaderTest, ProgressReportsTheBytesOfTheReply) {
  server.route("/file", Reply(200, std::string(64 * 1024, 'z')));
  auto loader = make<UrlLoader>();
  double loaded = 0, total = 0;
  int reports = 0;
  loader->addEventListener(ProgressEvent::PROGRESS, EventListener::fn(nullptr, [&](Event& e) {
    auto& p = static_cast<ProgressEvent&>(e);
    // The count may stay the same or grow between reports, but never fall.
    EXPECT_GE(p.bytesLoaded, loaded);
    loaded = p.bytesLoaded;
    total = p.bytesTotal;
    ++reports;
  }));
  // The loader is passed in so that the progress listener is already there when the load starts.
  Recorded r = fetch(server.url("/file"), loader);
  EXPECT_EQ(r.last(), Event::COMPLETE);
  EXPECT_GE(reports, 1);
  // The last report must cover the whole reply, here 65,536 bytes.
  EXPECT_EQ(loaded, 64 * 1024);
  EXPECT_EQ(total, 64 * 1024);
  EXPECT_EQ(loader->bytes().size(), 64u * 1024);
}

TEST_F(UrlLoaderTest, RequestsAreLogged) {
  server.route("/good", Reply(200, "ok"));
  fetch(server.url("/good"));
  std::vector<std::string> events;
  // Filters by address too, so requests that other work logs do not count.
  for (auto& e : EventLog::instance().entries())
    if (e.kind == "request" && e.fields["url"] == server.url("/good")) events.push_back(e.fields["event"]);
  EXPECT_EQ(events, (std::vector<std::string>{"load", Event::COMPLETE}));
}

// The frame loop keeps its pace while a request hangs: polling never waits on the network.
TEST_F(UrlLoaderTest, FramesStayQuickWhileARequestHangs) {
  server.route("/hang", Reply(200, "late").delay(1500));
  auto loader = make<UrlLoader>();
  Recorded r;
  r.watch(*loader, kOutcomes);
  loader->load(server.url("/hang"));
  double slowest = 0;
  // 60 rounds with 10 ms of sleep take a little over 600 ms, well short of the 1500 ms reply, so
  // the request stays open throughout.
  for (int i = 0; i < 60; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    FrameLoop::instance().runFrame();
    // Keeps the worst frame and not the average, since a single long stall is what would be
    // noticed.
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_LT(slowest, 50);
  EXPECT_FALSE(r.any());
  EXPECT_TRUE(loader->loading());
  // Proves that the request did reach the server, so the frames were measured with a real one
  // waiting.
  EXPECT_GE(server.hits("/hang"), 1);
}
