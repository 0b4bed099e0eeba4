// The film input against servers that ignore ranges: the film reads whole and in order through
// a window much smaller than the film, and seeks back and forth still read the right bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/media/FilmInput.h"
#include "support/LoopbackServer.h"

namespace {

// The factor 131 alone would repeat every 256 bytes, and the i / 251 term breaks that. Bytes 0, 1
// and 2 are 0, 131 and 6, and two bytes 32768 apart always differ, so data read from the wrong
// window shows up.
std::string pattern(size_t n) {
  std::string s(n, 0);
  for (size_t i = 0; i < n; ++i) s[i] = char((i * 131 + i / 251) & 0xFF);
  return s;
}

TEST(FilmInputTest, AServerWithoutRangesIsReadThroughASmallWindow) {
  testsupport::LoopbackServer server;
  const std::string body = pattern(300000);
  server.route("/plain", testsupport::Reply(200, body, "video/mp4"));
  server.route("/unsized", testsupport::Reply(200, body, "video/mp4").unsized());
  platform::FilmInput::Limits limits;
  // 32768 bytes is about a ninth of the 300000-byte body, so the window has to move many times.
  limits.windowBytes = 32 << 10;
  std::atomic<bool> stop{false};
  for (const char* path : {"/plain", "/unsized"}) {
    SCOPED_TRACE(path);
    std::string why;
    auto in = platform::FilmInput::open(server.url(path), false, limits, stop, why);
    ASSERT_TRUE(in) << why;
    std::string got;
    std::vector<uint8_t> buf(10000);
    for (int n; (n = in->read(buf.data(), int(buf.size()))) > 0;) got.append(buf.begin(), buf.begin() + n);
    EXPECT_EQ(got.size(), body.size());
    EXPECT_TRUE(got == body);
    EXPECT_EQ(in->size(), int64_t(body.size()));
    // The whole film has been read by now, so even 250000 lies further back than one window. The
    // seeks then go back to 10 and forward to 100000.
    for (int64_t at : {int64_t(250000), int64_t(10), int64_t(100000)}) {
      ASSERT_TRUE(in->seekTo(at));
      ASSERT_EQ(in->read(buf.data(), 100), 100);
      EXPECT_EQ(std::string(buf.begin(), buf.begin() + 100), body.substr(size_t(at), 100)) << at;
    }
  }
}

TEST(FilmInputTest, ADeclaredLengthPastTheCapIsRefusedAtOnce) {
  testsupport::LoopbackServer server;
  testsupport::Reply huge(200, std::string(1000, 'x'), "video/mp4");
  // The declared 2^40 bytes exceed the 1 MiB cap while the real body of 1000 bytes would fit, so
  // the refusal can only come from the declared length.
  huge.declaredLength = 1LL << 40;
  server.route("/huge", huge);
  platform::FilmInput::Limits limits;
  limits.maxBytes = 1 << 20;
  std::atomic<bool> stop{false};
  std::string why;
  EXPECT_FALSE(platform::FilmInput::open(server.url("/huge"), false, limits, stop, why));
  EXPECT_NE(why.find("larger than the size cap"), std::string::npos) << why;
}

}  // namespace
