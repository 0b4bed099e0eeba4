// Real films through the player: made at test time, served from a loopback server, decoded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "app/sound/SoundCtrller.h"
#include "cartoons/CartoonsViews.h"
#include "cartoons/CtrlBar.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/VPlayerAndroid.h"
#include "cartoons/ViewParts.h"
#include "cartoons/WithPlayer.h"
#include "platform/core/BitmapData.h"
#include "platform/core/EventLog.h"
#include "platform/media/FilmStream.h"
#include "support/FilmMaker.h"

using cartoons::MoviePlay;
using cartoons::VPlayer;
using cartoons::VPlayerAndroid;
using cartoons::part;
using testsupport::FILM_COLOURS;

namespace {

// 320x240 at 25 a second, a colour a second, a 440 Hz tone.
const std::string& filmBytes(int seconds = 5) {
  // Each length is made once per process and then kept. Entries of a std::map do not move when
  // others are added, so the references that the server's routes hold stay valid.
  static std::map<int, std::string> made;
  auto& bytes = made[seconds];
  if (bytes.empty()) {
    // The process id and the length in the name keep test processes running side by side from
    // writing the same file.
    auto path = (std::filesystem::temp_directory_path() / ("seaside-test-film-" + std::to_string(::getpid()) + "-" + std::to_string(seconds) + ".mp4")).string();
    av_log_set_level(AV_LOG_ERROR);
    testsupport::makeFilm(path, {.seconds = seconds});
    bytes = testsupport::readFile(path);
    std::filesystem::remove(path);
  }
  return bytes;
}

// Serves real films over loopback and puts the player on the film decoder instead of the test
// card. Tests that call build() get their player in vp_; the others leave it null.
class FilmTest : public WithPlayer<CartoonsViewsTest> {
 protected:

  void SetUp() override {
    CartoonsViewsTest::SetUp();
    // This has to follow the base set-up, which resets the settings and chooses the test card.
    platform::Settings::instance().set("videoStream", "film");
    const std::string& film = filmBytes();
    for (const char* path : {"/film.mp4", "/next.mp4"})
      server.route(path, [&film](const testsupport::SeenRequest& r) { return testsupport::rangedReply(film, r); });
    const std::string& longer = filmBytes(8);
    server.route("/long.mp4", [&longer](const testsupport::SeenRequest& r) { return testsupport::rangedReply(longer, r); });
    server.route("/broken.mp4", testsupport::Reply(200, std::string(40000, '\x5a'), "video/mp4"));
    // The server breaks its reply off half-way through the film.
    server.route("/cut.mp4", [&film](const testsupport::SeenRequest& r) {
      // Only a partial reply that reaches past the middle is cut. With a film of 1000 bytes, a
      // request from 200 to the end promises 800 bytes and sends 300; one from 600 on promises 400
      // and sends none.
      auto reply = testsupport::rangedReply(film, r);
      long long from = 0;
      std::sscanf(r.range.c_str(), "bytes=%lld", &from);
      const long long half = (long long)film.size() / 2;
      if (reply.status == 206 && from + (long long)reply.body.size() > half) {
        // The length is taken before the body shrinks. Taken afterwards it would match the short
        // body, and the reply would look complete.
        reply.declaredLength = (long long)reply.body.size();
        reply.body.resize(size_t(std::max(0LL, half - from)));
      }
      return reply;
    });
  }
  void TearDown() override {
    // The player is destroyed while its view and stage still exist, since the base tear-down drops
    // the stage.
    if (vp_) vp_->destroy();
    vp_.reset();
    CartoonsViewsTest::TearDown();
  }
  void build() {
    WithPlayer::build();
    frames(2);
  }
  // The colour at the middle of the picture the player shows now (0 when none).
  uint32_t shownColour() {
    auto* pic = dynamic_cast<platform::Bitmap*>(part(vp_->video().get(), "picture"));
    if (!pic || !pic->bitmapData) return 0;
    return pic->bitmapData->getPixel32(pic->bitmapData->width() / 2, pic->bitmapData->height() / 2);
  }
  // Alpha is ignored and each channel may be off by up to 23, as film coding shifts colours a
  // little: a red of 200 accepts 177 to 223.
  static bool near(uint32_t argb, testsupport::FilmColour c) {
    auto ch = [argb](int shift) { return int((argb >> shift) & 0xFF); };
    return std::abs(ch(16) - c.r) < 24 && std::abs(ch(8) - c.g) < 24 && std::abs(ch(0) - c.b) < 24;
  }
  platform::FilmStream* film() { return dynamic_cast<platform::FilmStream*>(vp_->stream()); }
  // A failed ASSERT in here leaves only this helper; the calling test is marked failed but runs
  // on.
  void playUntil(double seconds) {
    ASSERT_TRUE(until([&] { return vp_->stream()->time() >= seconds; }, 400));
  }
};

TEST_F(FilmTest, PlaysPictureAndSoundSeeksAndEndsOnce) {
  build();
  vp_->playVideo(server.url("/film.mp4"));
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  ASSERT_TRUE(film());
  EXPECT_NEAR(vp_->duration(), 5, 0.1);
  EXPECT_NEAR(vp_->aspect(), 320.0 / 240.0, 1e-6);
  EXPECT_FALSE(loadingUp());
  playUntil(0.5);
  EXPECT_TRUE(near(shownColour(), FILM_COLOURS[0])) << std::hex << shownColour();
  // 0.4 s at 44100 frames a second is 17640, a little under the 0.5 s already played.
  EXPECT_GT(film()->soundFrames(), size_t(0.4 * 44100));

  // The knob: a drag pauses, the release seeks, the sign shows while the stream refills.
  vp_->onCtrlBarDragStart();
  frames(2);
  EXPECT_TRUE(vp_->stream()->paused());
  // The knob reports a share of the film, so 3.5 / 5 = 0.7 seeks to 3.5 s.
  vp_->onCtrlBarDragStop(3.5 / 5);
  // The sign must be seen going up first. Without this wait, the next one could be met before the
  // refill had begun.
  ASSERT_TRUE(until([&] { return loadingUp(); }, 20));
  ASSERT_TRUE(until([&] { return !loadingUp() && vp_->stream()->playing(); }, 200));
  EXPECT_NEAR(vp_->stream()->time(), 3.5, 0.2);
  frames(2);
  // The colour changes every second, so 3.5 s falls in the fourth one, index 3.
  EXPECT_TRUE(near(shownColour(), FILM_COLOURS[3])) << std::hex << shownColour();

  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_STOPPED; }, 200));
  // One more virtual second gives a second completion, if there were one, time to be counted.
  waitMs(1000);
  EXPECT_EQ(completions_, 1);
  EXPECT_NEAR(vp_->stream()->time(), 5, 0.15);
}

TEST_F(FilmTest, ReplayAfterTheEndLooksAndRunsLikePlay) {
  build();
  vp_->playVideo(server.url("/long.mp4"));
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  // 7.6 / 8 leaves 0.4 s to play, so the end comes quickly.
  vp_->onCtrlBarDragStop(7.6 / 8);
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_STOPPED; }, 300));
  auto* playMc = part(part(view_.get(), "ctrlBar"), "playMc");
  EXPECT_EQ(cartoons::frameOf(playMc), 1);
  vp_->onCtrlBarPlay(true);  // the play button in the stopped state plays from the start
  ASSERT_TRUE(until([&] { return vp_->stream()->playing() && vp_->stream()->time() > 0.3; }, 200));
  EXPECT_EQ(cartoons::frameOf(playMc), 2);
  EXPECT_TRUE(near(shownColour(), FILM_COLOURS[0])) << std::hex << shownColour();
  // The bar fades again while the replay runs.
  waitMs(5600);
  // The replay had passed 0.3 s before the 5.6 s wait, so it stands near 6 s of 8. The five-second
  // film would have ended by now, which is why this test uses the longer one.
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_HIDE);
}

TEST_F(FilmTest, BackgroundPausesAndResumesAndAdsSilenceTheSound) {
  build();
  vp_->playVideo(server.url("/film.mp4"));
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  playUntil(0.4);
  auto snd = app::sound::SoundCtrller::getInstance();
  snd->adMute(true);
  frames(1);
  EXPECT_EQ(vp_->stream()->volume(), 0);
  snd->adMute(false);
  frames(1);
  EXPECT_EQ(vp_->stream()->volume(), 1);
  vp_->onActive(false);
  frames(2);
  // The time is read after two frames, when the pause has taken hold, so the tight comparison
  // below sees a clock that stands still.
  const double t = vp_->stream()->time();
  waitMs(1000);
  EXPECT_NEAR(vp_->stream()->time(), t, 1e-9);
  vp_->onActive(true);
  ASSERT_TRUE(until([&] { return vp_->stream()->time() > t + 0.5; }, 200));
}

// Each case names the trace its address must leave and whether the film still counts as completed.
// One player serves all cases, so a failed film must also leave it fit for the next address.
TEST_F(FilmTest, BadFilmsTakeTheirRoads) {
  struct Case {
    std::string url;
    const char* trace;
    bool completes;  // the broken-off film ends like any other, so the screen moves on
  } cases[] = {
      {server.url("/broken.mp4"), "not a film", false},
      {server.url("/missing.mp4"), "answered 404", false},
      {"ftp://127.0.0.1/film.mp4", "refused", false},
      {"http://198.51.100.7/film.mp4", "refused", false},  // plain http to another machine
      {"file:///etc/hostname", "did not hand over", false},
      {"/etc/hostname", "did not hand over", false},
      {server.url("/cut.mp4"), "broke off", true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Several cases expect the same trace text, so an entry left from the case before would
    // satisfy the wait at once.
    platform::EventLog::instance().clear();
    completions_ = 0;
    if (!vp_) build();
    vp_->playVideo(c.url);
    // The text after the check is built only on failure and lists every trace, which shows the
    // road the film really took.
    ASSERT_TRUE(until([&] { return traced(c.trace); }, 300)) << [] {
      std::string all;
      for (auto& e : platform::EventLog::instance().entries())
        if (e.kind == "trace") all += e.fields.value("text", "") + "\n";
      return all;
    }();
    // Half a virtual second lets a late, wrong completion arrive before the count is checked.
    waitMs(500);
    if (c.completes) {
      ASSERT_TRUE(until([&] { return completions_ == 1; }, 300));
      EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_STOPPED);
    } else {
      EXPECT_EQ(completions_, 0);
      EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_NOT_SET);
      EXPECT_TRUE(loadingUp());  // the user goes back or picks another film
    }
  }
}

// Servers that ignore ranges, send without end, claim a huge film or trickle: each film ends
// as not found (or plays) soon, with little of it held.
TEST_F(FilmTest, HostileFilmServersEndSoonAndHoldLittle) {
  const std::string& film = filmBytes();
  // Every call returns another 64 KiB piece, so a reply that continues with it never ends by
  // itself.
  auto endless = [](size_t) { return std::string(64 << 10, '\x5a'); };
  server.route("/norange.mp4", testsupport::Reply(200, film, "video/mp4"));
  // This reply claims 10^12 bytes, so the size cap can refuse it by its length alone.
  server.route("/claimed.mp4", [&](const testsupport::SeenRequest&) {
    testsupport::Reply r(200, "", "video/mp4");
    r.declaredLength = 1000000000000LL;
    return r.then(endless);
  });
  // Here no length is declared, so the content itself has to give the film away.
  server.route("/endless.mp4", [&](const testsupport::SeenRequest&) {
    return testsupport::Reply(200, "", "video/mp4").unsized().then(endless);
  });
  struct Case {
    const char* path;
    const char* trace;  // "" when it plays to its end
  } cases[] = {
      {"/norange.mp4", ""},
      {"/claimed.mp4", "larger than the size cap"},
      {"/endless.mp4", "not a film"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::EventLog::instance().clear();
    completions_ = 0;
    if (!vp_) build();
    const size_t sentBefore = server.piecesSent();
    vp_->playVideo(server.url(c.path));
    if (*c.trace) {
      // The limit is 30 s of real time instead of the usual 8, as the frames here wait on a
      // server's actual transfer.
      ASSERT_TRUE(until([&] { return traced(c.trace); }, 3000, 30000));
      EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_NOT_SET);
    } else {
      ASSERT_TRUE(until([&] { return completions_ == 1; }, 3000, 30000));
    }
    // What the input read of an endless body: a few windows at most.
    EXPECT_LT(server.piecesSent() - sentBefore, size_t(64) << 20);
  }
}

// A server that sends a byte a second: the headless frames wait for the film once, not at
// every frame.
TEST_F(FilmTest, ATricklingServerCostsOneWaitNotOneAFrame) {
  const std::string& film = filmBytes();
  server.route("/trickle.mp4", [&](const testsupport::SeenRequest&) {
    // The film's first 16 bytes are followed by one byte a second under the full declared length,
    // so the player sees neither an error nor an end, only a very slow film.
    testsupport::Reply r(200, film.substr(0, 16), "video/mp4");
    r.declaredLength = (long long)film.size();
    return r.then([&](size_t) { return std::string(1, 'x'); }, 1000);
  });
  build();
  vp_->playVideo(server.url("/trickle.mp4"));
  // Real time is measured because the test's own clock is virtual and would not show a blocked
  // frame.
  const auto start = std::chrono::steady_clock::now();
  frames(12);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Waiting 5 s at each of the 12 frames would take 60 s, far over this limit.
  EXPECT_LT(seconds, 12.0);  // one wait of 5 s, not one a frame
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_NOT_SET);
  EXPECT_TRUE(loadingUp());
}

TEST_F(FilmTest, AFileTheAppHandedOverPlays) {
  auto path = (std::filesystem::temp_directory_path() / ("seaside-test-own-film-" + std::to_string(::getpid()) + ".mp4")).string();
  // Size, frame rate and the missing sound all differ from the served films, so this also covers a
  // silent film with a 16:9 picture.
  testsupport::makeFilm(path, {.width = 160, .height = 90, .fps = 12, .seconds = 2, .sound = false});
  // The path must be handed over before it is played; a local path that was not is turned down, as
  // the bad-film cases show.
  platform::FilmStream::trustLocalFile(path);
  build();
  vp_->playVideo(path);
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  EXPECT_NEAR(vp_->aspect(), 16.0 / 9.0, 1e-6);
  playUntil(0.3);
  EXPECT_TRUE(near(shownColour(), FILM_COLOURS[0]));
  std::filesystem::remove(path);
}

TEST_F(FilmTest, TheScreenPlaysTheNextFilmAfterTheEnd) {
  platform::Value list = platform::Value::array();
  // Both languages carry the same address, so the outcome does not depend on which one is chosen.
  for (const char* f : {"/film.mp4", "/next.mp4"})
    list.push_back({{"en", {{"movie", server.url(f)}, {"time", "0:05"}}}, {"zh", {{"movie", server.url(f)}, {"time", "0:05"}}}});
  auto mc = cartoons::MoviesController::getInstance();
  mc->load(server.url("/views.json"), host_, list, setting());
  ASSERT_TRUE(until([&] { return mc->ready(); }));
  auto mp = MoviePlay::getInstance();
  mp->show(1);
  ASSERT_TRUE(until([&] { return mp->player()->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  // The index counts from 0, so 1 is the second entry. Nothing here asks for it: the change has to
  // come from the first film's end.
  ASSERT_TRUE(until([&] { return mp->currentIndex() == 1; }, 400));
  ASSERT_TRUE(until([&] { return mp->player()->status() == VPlayerAndroid::STATUS_PLAYING; }, 200));
  // The last logged address proves that the second film was really opened, not just selected.
  EXPECT_EQ(logged("video", "url").back(), server.url("/next.mp4"));
  // This player belongs to the shared MoviePlay and vp_ is null here, so the fixture's tear-down
  // would not destroy it.
  mp->player()->destroy();
}

}  // namespace
