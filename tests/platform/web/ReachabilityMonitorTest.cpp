/*
 * Drives ReachabilityMonitor against loopback servers and records the status codes it sends. A
 * monitor probes again after each poll interval but reports only its first answer and later
 * changes, so the tests compare the whole list of codes. Several tests also go on running frames
 * after the last expected code, to show that nothing more comes.
 */
#include "WebTestSupport.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/EventLog.h"
#include "platform/web/ReachabilityMonitor.h"

using namespace platform;
using testsupport::Reply;
using testsupport::runFramesUntil;

class ReachabilityTest : public WebFixture {
 protected:
  std::shared_ptr<ReachabilityMonitor> watch(const std::string& url, Recorded& r) {
    auto m = make<ReachabilityMonitor>(url);
    // Short, so that several probes fit into one test.
    m->pollInterval = 50;
    r.watch(*m, {StatusEvent::STATUS});
    return m;
  }
};

TEST_F(ReachabilityTest, ReportsTheFirstAnswerAndEachChange) {
  // Atomic because the server's handler may read it on another thread while the test changes it.
  std::atomic<int> status{200};
  server.route("/", testsupport::LoopbackServer::Handler([&](const testsupport::SeenRequest&) {
    return Reply(status.load(), "home");
  }));
  Recorded r;
  auto m = watch(server.url("/"), r);
  m->start();
  EXPECT_FALSE(r.any());
  ASSERT_TRUE(runFramesUntil([&] { return r.codes.size() == 1; }));
  EXPECT_EQ(r.codes[0], ReachabilityMonitor::AVAILABLE);
  EXPECT_TRUE(m->available());

  // Repeated probes with the same answer send nothing new.
  int probes = server.hits("/");
  // Hits are counted from here, so the wait proves that probing went on after the first report.
  ASSERT_TRUE(runFramesUntil([&] { return server.hits("/") >= probes + 2; }));
  EXPECT_EQ(r.codes.size(), 1u);
  EXPECT_EQ(server.requests().back().method, "HEAD");

  status = 500;
  ASSERT_TRUE(runFramesUntil([&] { return r.codes.size() == 2; }));
  EXPECT_EQ(r.codes[1], ReachabilityMonitor::UNAVAILABLE);
  status = 404;  // the host answers: it is reachable
  ASSERT_TRUE(runFramesUntil([&] { return r.codes.size() == 3; }));
  EXPECT_EQ(r.codes[2], ReachabilityMonitor::AVAILABLE);

  m->stop();
  int after = server.hits("/");
  // The condition is never true, so frames run until the wait reaches its limit.
  runFramesUntil([] { return false; }, 100, 300);
  EXPECT_LE(server.hits("/"), after + 1);  // at most the probe already on its way
  EXPECT_EQ(r.codes.size(), 3u);
}

TEST_F(ReachabilityTest, UnreachableAndEmptyAddressesNeverBecomeAvailable) {
  // The inner server exists only to obtain a port number. Once it is destroyed nothing listens
  // there, and a connection is refused.
  int closedPort;
  {
    testsupport::LoopbackServer gone;
    closedPort = gone.port();
  }
  Recorded closed, empty, slow;
  auto a = watch("http://127.0.0.1:" + std::to_string(closedPort) + "/", closed);
  auto b = watch("", empty);
  // The reply takes 2000 ms, so the slow monitor has to give up long before it arrives.
  Settings::instance().set("reachabilityTimeoutMs", 100);
  server.route("/", Reply(200, "late").delay(2000));
  auto c = watch(server.url("/"), slow);
  a->start();
  b->start();
  c->start();
  EXPECT_FALSE(empty.any());
  ASSERT_TRUE(runFramesUntil([&] { return closed.any() && empty.any() && slow.any(); }));
  // Leaves time for more failed probes, which must not repeat the report.
  runFramesUntil([] { return false; }, 100, 300);
  for (auto* r : {&closed, &empty, &slow})
    EXPECT_EQ(r->codes, std::vector<std::string>{ReachabilityMonitor::UNAVAILABLE});
  EXPECT_FALSE(a->available() || b->available() || c->available());
  // The empty address is never requested.
  for (auto& e : EventLog::instance().entries()) EXPECT_NE(e.fields.value("url", "-"), "");
}

TEST_F(ReachabilityTest, StoppingBeforeTheFirstAnswerSilencesIt) {
  server.route("/", Reply(200, "home"));
  Recorded r, e;
  auto m = watch(server.url("/"), r);
  auto n = watch("", e);
  m->start();
  n->start();
  m->stop();
  n->stop();
  runFramesUntil([] { return false; }, 50, 200);
  EXPECT_FALSE(r.any());
  EXPECT_FALSE(e.any());
  m.reset();  // dropping a monitor mid-probe is safe too
  auto o = watch(server.url("/"), r);
  o->start();
  // One frame with the probe started, so the monitor is dropped in the middle of its work and not
  // before it.
  testsupport::runFrames(1);
  o.reset();
  runFramesUntil([] { return false; }, 50, 200);
  EXPECT_FALSE(r.any());
}
