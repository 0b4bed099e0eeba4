// Decoding that would stall a frame (pictures, compressed replies) runs on the platform's
// worker, and what it makes comes back on the main thread on a later frame.
#include <zlib.h>

#include <atomic>
#include <thread>

#include "WebTestSupport.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/web/DecodeWorker.h"
#include "platform/web/ImageLoader.h"
#include "platform/web/UrlLoader.h"

using namespace platform;
using testsupport::Reply;
using testsupport::runFrames;
using testsupport::runFramesUntil;

namespace {

std::string gzip(const std::string& in) {
  z_stream z{};
  // 15 window bits plus 16 makes zlib write a gzip header and trailer instead of its own, as a
  // Content-Encoding of gzip calls for.
  deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst case, so the single deflate call with Z_FINISH has room to end
  // the stream. The resize below then cuts the string to the bytes written.
  std::string out(deflateBound(&z, uLong(in.size())) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = uInt(in.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

class DecodeOffFrameTest : public WebFixture {
 protected:
  // These tests count the worker's jobs: what an earlier test left there is handed back first.
  void SetUp() override {
    WebFixture::SetUp();
    ASSERT_TRUE(runFramesUntil([] { return DecodeWorker::instance().pending() == 0; }));
  }
  void TearDown() override {
    Clock::instance().setVirtual(wasVirtual_);
    WebFixture::TearDown();
  }
  // Read when the fixture object is built, before SetUp or the test body changes the mode, so
  // TearDown puts back what the test found.
  bool wasVirtual_ = Clock::instance().isVirtual();
};

}  // namespace

TEST_F(DecodeOffFrameTest, WorkRunsOffTheMainThreadAndIsHandedBackOnALaterFrame) {
  // The real clock is needed here: on the virtual one the next frame already carries the result,
  // so a job held back by release would never let that frame end.
  Clock::instance().setVirtual(false);
  const auto main = std::this_thread::get_id();
  auto owner = std::make_shared<int>(0);
  std::atomic<bool> release{false};
  std::thread::id workedOn, handedOn;
  int handed = 0;
  DecodeWorker::instance().run(owner, [&]() -> std::function<void()> {
    workedOn = std::this_thread::get_id();
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The worker's function only makes this second one, which is the part that runs on the main
    // thread.
    return [&] {
      handedOn = std::this_thread::get_id();
      ++handed;
    };
  });
  // Frames go on while the work is stuck: nothing waits for it.
  runFrames(5);
  EXPECT_EQ(handed, 0);
  // A job counts as pending until it has been handed back, not just while it waits for its turn.
  EXPECT_EQ(DecodeWorker::instance().pending(), 1u);
  release = true;
  ASSERT_TRUE(runFramesUntil([&] { return handed > 0; }));
  EXPECT_NE(workedOn, main);
  EXPECT_EQ(handedOn, main);
  EXPECT_EQ(handed, 1);

  // Work whose owner has gone is never handed back.
  auto gone = std::make_shared<int>(0);
  DecodeWorker::instance().run(gone, [&]() -> std::function<void()> { return [&] { ++handed; }; });
  // No frame runs between queueing the job and this reset, so the owner is gone before any
  // hand-back, however fast the worker is.
  gone.reset();
  ASSERT_TRUE(runFramesUntil([] { return DecodeWorker::instance().pending() == 0; }));
  // With pending at 0 the job is dealt with, so an unchanged count means its result was dropped
  // and not merely late.
  EXPECT_EQ(handed, 1);
}

TEST_F(DecodeOffFrameTest, OnTheVirtualClockResultsComeOnTheNextFrameEveryRun) {
  Clock::instance().setVirtual(true);
  auto owner = std::make_shared<int>(0);
  int handed = 0;
  DecodeWorker::instance().run(owner, [&]() -> std::function<void()> {
    // Keeps the work going when runFrame is entered, so the single frame below has to wait for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return [&] { ++handed; };
  });
  EXPECT_EQ(handed, 0);
  FrameLoop::instance().runFrame();
  EXPECT_EQ(handed, 1);
}

TEST_F(DecodeOffFrameTest, PicturesAreDecodedByTheWorker) {
  auto loader = make<ImageLoader>();
  Recorded r;
  r.watch(*loader, {Event::COMPLETE, ErrorEvent::IO_ERROR});
  loader->loadBytes("not a picture");
  EXPECT_EQ(DecodeWorker::instance().pending(), 1u);
  EXPECT_FALSE(r.any());
  ASSERT_TRUE(runFramesUntil([&] { return r.any(); }));
  EXPECT_EQ(r.last(), ErrorEvent::IO_ERROR);
}

TEST_F(DecodeOffFrameTest, CompressedRepliesAreInflatedByTheWorkerWithinTheCap) {
  std::string json = R"({"apps": [)";
  // 2000 entries make about 60,000 bytes, well under the cap of 1 << 20 (1,048,576) set below.
  for (int i = 0; i < 2000; ++i) json += std::string(i ? "," : "") + R"({"icon": "i.png", "link": ""})";
  json += "]}";
  server.route("/feed.json", Reply(200, gzip(json), "application/json").header("Content-Encoding", "gzip"));
  // 8 << 20 spaces are eight times the cap once inflated but only some kilobytes as gzip, so the
  // limit has to act on the inflated size.
  server.route("/bomb", Reply(200, gzip(std::string(8u << 20, ' ')), "text/plain").header("Content-Encoding", "gzip"));
  server.route("/liar", Reply(200, "plain text, not gzip", "text/plain").header("Content-Encoding", "gzip"));
  Settings::instance().set("webMaxBodyBytes", 1 << 20);

  struct Case {
    const char* path;
    const char* outcome;
    const char* error;
  } cases[] = {{"/feed.json", Event::COMPLETE, ""},
               {"/bomb", ErrorEvent::IO_ERROR, "once inflated"},
               {"/liar", ErrorEvent::IO_ERROR, "not gzip"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto loader = make<UrlLoader>();
    Recorded r;
    r.watch(*loader, {Event::COMPLETE, ErrorEvent::IO_ERROR});
    loader->load(server.url(c.path));
    bool workerSeen = false;
    ASSERT_TRUE(runFramesUntil([&] {
      // Sampled on each check, because the job is pending only between the arrival of the reply
      // and its hand-back. After the outcome it would be too late to look.
      workerSeen |= DecodeWorker::instance().pending() > 0;
      return r.any();
    }));
    EXPECT_TRUE(workerSeen);
    EXPECT_EQ(r.last(), c.outcome);
    if (r.last() == Event::COMPLETE) EXPECT_EQ(loader->data(), json);
    else EXPECT_NE(r.text.find(c.error), std::string::npos) << r.text;
  }
}
