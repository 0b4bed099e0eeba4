/*
 * Tests the video player and its control bar through simulated pointer input and elapsed time.
 * WithPlayer's build() supplies vp_, view_ and the completion count; a test starts a film, acts on
 * the bar, and compares the player's status with the state of its stream. The two can differ on
 * purpose: while a knob is dragged or the app is in the background the stream is paused, yet the
 * status keeps what the user chose. FullScreenTest repeats the set-up on a larger 4:3 stage.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cartoons/CartoonsTest.h"
#include "cartoons/WithPlayer.h"
#include "cartoons/CtrlBar.h"
#include "cartoons/VPlayerAndroid.h"
#include "cartoons/ViewParts.h"

using cartoons::CtrlBar;
using cartoons::VPlayer;
using cartoons::VPlayerAndroid;
using cartoons::frameOf;
using cartoons::part;
using cartoons::textOf;

namespace {

// The number after #t= is the film's length in seconds in these tests, so a seek to a share of
// this film lands at share * 60.
const std::string FILM = "http://127.0.0.1:9/film.mp4#t=60";

class PlayerTest : public WithPlayer<CartoonsTest> {
 protected:
  void SetUp() override {
    CartoonsTest::SetUp();
    build();
  }
  std::string timeText() { return textOf(part(view_.get(), "ctrlBar"), "timeTxt")->text; }
  // The button's frame mirrors the state: 2 while a film plays, 1 when it is paused or stopped.
  int playFrame() { return frameOf(part(part(view_.get(), "ctrlBar"), "playMc")); }
  // Starts a film and waits for it to play. A failed ASSERT leaves only this helper, and the
  // calling test carries on. Tests run a frame first, because a film asked for before the
  // connection is merely kept waiting.
  void startPlaying(const std::string& url = FILM) {
    vp_->playVideo(url);
    ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 50));
  }
  // Taps through the stage and not on the button directly, so whatever blocks the bar's input
  // blocks this too.
  void clickPlay() {
    auto p = centre(part(part(view_.get(), "ctrlBar"), "playMc"));
    tap(p.x, p.y);
  }
};

// Fractions are cut, not rounded: 65.9 gives 01:05. Hours appear when the flag asks for them or
// the time reaches an hour (4000 = 1 h 6 min 40 s), and negative times count as zero.
TEST(CtrlBarTime, FormatsMinutesAndHours) {
  struct Case {
    double t;
    bool hours;
    const char* text;
  } cases[] = {{65.9, false, "01:05"}, {4000, false, "01:06:40"}, {59, true, "00:00:59"},
               {3540, false, "59:00"}, {0, false, "00:00"},      {-3, false, "00:00"}};
  for (auto& c : cases) EXPECT_EQ(CtrlBar::formatTime(c.t, c.hours), c.text) << c.t;
}

TEST_F(PlayerTest, AFilmPlaysToItsEndAndThePlayButtonReplaysIt) {
  vp_->playVideo("http://127.0.0.1:9/short.mp4#t=3");  // before the connection: it waits
  EXPECT_EQ(vp_->waitingFilm(), "http://127.0.0.1:9/short.mp4#t=3");
  // One frame is enough for the connection, after which the waiting film is handed over and its
  // slot emptied.
  frames(1);
  EXPECT_EQ(vp_->waitingFilm(), "");
  EXPECT_TRUE(loadingUp());
  EXPECT_EQ(timeText(), "00:00/00:00");
  EXPECT_EQ(logged("video", "url"), std::vector<std::string>{"http://127.0.0.1:9/short.mp4#t=3"});
  ASSERT_TRUE(until([&] { return vp_->status() == VPlayerAndroid::STATUS_PLAYING; }, 50));
  EXPECT_FALSE(loadingUp());
  EXPECT_EQ(playFrame(), 2);
  EXPECT_EQ(vp_->duration(), 3);
  waitMs(1500);
  EXPECT_EQ(timeText().substr(0, 5), "00:01");
  EXPECT_EQ(timeText().substr(5), "/00:03");
  // 1500 + 2000 = 3500 ms in all, past the end of the 3 s film.
  waitMs(2000);
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_STOPPED);
  EXPECT_EQ(playFrame(), 1);
  EXPECT_EQ(completions_, 1);
  clickPlay();
  ASSERT_TRUE(until([&] { return vp_->stream()->playing(); }, 50));
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_PLAYING);
  // The replay must begin at the start, not at the position where the film ended.
  EXPECT_LT(vp_->stream()->time(), 0.5);
  waitMs(3500);
  EXPECT_EQ(completions_, 2);
}

TEST_F(PlayerTest, BarFadesAfterFiveIdleSecondsAndAPressOnlyBringsItBack) {
  frames(1);
  startPlaying();
  auto* bar = part(view_.get(), "ctrlBar");
  int shows = 0, hides = 0;
  vp_->addEventListener(VPlayer::BAR_SHOW, platform::EventListener::fn(nullptr, [&](platform::Event&) { ++shows; }));
  vp_->addEventListener(VPlayer::BAR_HIDE, platform::EventListener::fn(nullptr, [&](platform::Event&) { ++hides; }));
  waitMs(4900);
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
  // Without this the bar would be gone at the next check, 9800 ms after the start; with it the
  // idle time is 4900 ms again.
  move(700, 300);  // a pointer move restarts the idle clock
  waitMs(4900);
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
  // 5600 ms after the move: 5 s of idle time, and the rest for the fade to reach zero alpha.
  waitMs(700);
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_HIDE);
  EXPECT_EQ(hides, 1);
  EXPECT_DOUBLE_EQ(bar->alpha(), 0);
  // With the children closed to the pointer, the press that brings the bar back cannot land on a
  // button.
  EXPECT_FALSE(view_->mouseChildren);
  // The press that reveals it reaches no button: the film keeps playing.
  clickPlay();
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_PLAYING);
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
  EXPECT_EQ(shows, 1);
  waitMs(600);
  EXPECT_DOUBLE_EQ(bar->alpha(), 1);
  // Pausing keeps it up.
  clickPlay();
  ASSERT_TRUE(until([&] { return playFrame() == 1; }, 20));
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_PAUSED);
  // Well over the 5 s idle limit, so only the pause can be keeping the bar up.
  waitMs(7000);
  EXPECT_EQ(vp_->uiStatus(), VPlayerAndroid::UI_STATUS_NORMAL);
}

TEST_F(PlayerTest, KnobDragPausesThenSeeksAndGoesOnUnlessTheUserPaused) {
  frames(1);
  startPlaying();
  auto* bar = part(view_.get(), "ctrlBar");
  auto* thumb = part(bar, "thumb");
  auto* fill = part(bar, "progressBar");
  // The order matters: the first round must leave the film playing, since the click at the start
  // of the second is meant to pause it.
  for (bool userPaused : {false, true}) {
    SCOPED_TRACE(userPaused);
    if (userPaused) {
      clickPlay();
      ASSERT_TRUE(until([&] { return vp_->stream()->paused(); }, 20));
    }
    auto p = centre(thumb);
    press(p.x, p.y);
    // Pressing the knob pauses the stream before any move, so playback does not pull the knob
    // along during the drag.
    ASSERT_TRUE(until([&] { return vp_->stream()->paused(); }, 20));
    move(p.x + 462, p.y);
    // While dragged the fill ends half a knob right of the knob's x.
    EXPECT_NEAR(fill->x() + fill->width(), thumb->x() + 0.5 * thumb->width(), 1e-6);
    // A pointer far beyond the track leaves the knob at thumbMax; the next move brings it back to
    // a position within reach.
    move(p.x + 5000, p.y);
    EXPECT_DOUBLE_EQ(thumb->x(), vp_->bar()->thumbMax);
    move(p.x + 462, p.y);
    release(p.x + 462, p.y);
    // Turns the knob's x into a share from 0 at thumbMin to 1 at thumbMax. Halfway is 0.5, which
    // for this film means 30 s.
    const double share = (thumb->x() - vp_->bar()->thumbMin) / (vp_->bar()->thumbMax - vp_->bar()->thumbMin);
    ASSERT_TRUE(until([&] { return !loadingUp() && std::abs(vp_->stream()->time() - share * 60) < 0.5; }, 20));
    frames(3);
    EXPECT_EQ(vp_->stream()->paused(), userPaused);
    EXPECT_EQ(vp_->status(), userPaused ? VPlayerAndroid::STATUS_PAUSED : VPlayerAndroid::STATUS_PLAYING);
  }
}

// Without touch support every finger reports as the mouse, each with its own id: a second
// finger's press, moves and release leave the first finger's knob drag alone.
TEST_F(PlayerTest, TheKnobFollowsTheFingerThatPressedIt) {
  frames(1);
  startPlaying();
  auto* thumb = part(part(view_.get(), "ctrlBar"), "thumb");
  auto p = centre(thumb);
  auto& st = stage();
  // Must be switched off before the first press, so that both fingers arrive as mouse events.
  st.touchSupported = false;
  st.pointerDown(1, p.x, p.y);
  ASSERT_TRUE(until([&] { return vp_->stream()->paused(); }, 20));
  frames(5);
  // Read after the pause has taken hold, because until then the knob still moves with the playing
  // film.
  const double x0 = thumb->x();
  st.pointerDown(2, p.x, p.y);
  frames(1);
  st.pointerMove(2, p.x + 300, p.y);
  frames(1);
  EXPECT_NEAR(thumb->x(), x0, 1);
  st.pointerUp(2, p.x + 300, p.y);
  frames(5);
  EXPECT_TRUE(vp_->stream()->paused()) << "still held: no seek yet";
  st.pointerMove(1, p.x + 200, p.y);
  frames(1);
  EXPECT_NEAR(thumb->x(), x0 + 200, 1);
  // Only the release of the finger that pressed the knob ends the drag and starts the seek.
  st.pointerUp(1, p.x + 200, p.y);
  const double share = (thumb->x() - vp_->bar()->thumbMin) / (vp_->bar()->thumbMax - vp_->bar()->thumbMin);
  ASSERT_TRUE(until([&] { return !loadingUp() && std::abs(vp_->stream()->time() - share * 60) < 0.5; }, 20));
  frames(3);
  EXPECT_FALSE(vp_->stream()->paused());
}

// onActive(false) pauses the stream but leaves the status at PLAYING, and a film in that state
// resumes on return. After a click the status is PAUSED, so the same round trip leaves the film
// paused.
TEST_F(PlayerTest, BackgroundPausesAPlayingFilmAndKeepsAUserPause) {
  frames(1);
  startPlaying();
  vp_->onActive(false);
  frames(2);
  EXPECT_TRUE(vp_->stream()->paused());
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_PLAYING);
  vp_->onActive(true);
  frames(2);
  EXPECT_TRUE(vp_->stream()->playing());
  clickPlay();
  vp_->onActive(false);
  vp_->onActive(true);
  frames(2);
  EXPECT_TRUE(vp_->stream()->paused());
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_PAUSED);
}

TEST_F(PlayerTest, FilmsThePlayerEndsItselfSendNoCompletion) {
  frames(1);
  startPlaying("http://127.0.0.1:9/a.mp4#t=2");
  startPlaying("http://127.0.0.1:9/b.mp4#t=2");  // replaces a playing film
  EXPECT_EQ(vp_->stream()->url(), "http://127.0.0.1:9/b.mp4#t=2");
  vp_->destroy();
  vp_->destroy();  // twice, and before any stream, is harmless
  // Longer than either 2 s film, so a completion from the replaced or the destroyed one would have
  // been counted by now.
  waitMs(3000);
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_NOT_SET);
  // A film that is never found leaves the sign up and the state unset.
  vp_->playVideo("");
  waitMs(1000);
  EXPECT_TRUE(loadingUp());
  EXPECT_EQ(vp_->status(), VPlayerAndroid::STATUS_NOT_SET);
}

// The duration decides the format for both halves: 4000 s is over an hour, so even 59 s is written
// 00:00:59. After reset() a film of 59 * 60 = 3540 s shows minutes and seconds only.
TEST_F(PlayerTest, HoursShowInTimeAndDurationOnlyForLongFilms) {
  auto bar = vp_->bar();
  bar->setDuration(4000);
  EXPECT_EQ(timeText(), "00:00:00/01:06:40");
  bar->setTime(59);
  EXPECT_EQ(timeText(), "00:00:59/01:06:40");
  bar->reset();
  bar->setDuration(59 * 60);
  bar->setTime(59);
  EXPECT_EQ(timeText(), "00:59/59:00");
}

class FullScreenTest : public PlayerTest {
 protected:
  // Calls the base SetUp directly and not PlayerTest's, which would build the player before the
  // stage has its new size.
  void SetUp() override {
    CartoonsTest::SetUp();
    makeStage(2048, 1536);
    build();
  }
};

TEST_F(FullScreenTest, FullScreenFitsTheFilmAndLeavingRestoresEverything) {
  // Position and scale are set away from 0 and 1, so that a restore to plain defaults would be
  // noticed.
  view_->setX(100);
  view_->setY(40);
  view_->setScale(0.9);
  vp_->layout(0.9);
  const auto rectBefore = vp_->videoRect();
  auto* bar = part(view_.get(), "ctrlBar");
  auto* thumb = part(bar, "thumb");
  auto* bg = part(view_.get(), "vpBg");
  const double barX = bar->x(), barY = bar->y(), bgW = bg->width();
  vp_->bar()->setProgress(0.25);
  const double knobW = thumb->width();
  int full = 0, normal = 0;
  vp_->addEventListener(VPlayer::FULL_SCREEN, platform::EventListener::fn(nullptr, [&](platform::Event&) { ++full; }));
  vp_->addEventListener(VPlayer::NORMAL_SCREEN, platform::EventListener::fn(nullptr, [&](platform::Event&) { ++normal; }));
  vp_->bar()->toggleFullScreen();
  EXPECT_EQ(full, 1);
  const auto r = vp_->videoRect();
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.width, 2048);
  // A 16:9 film across the full width: 2048 * 9 / 16 = 1152, which leaves (1536 - 1152) / 2 = 192
  // above and below.
  EXPECT_DOUBLE_EQ(r.height, 1152);
  EXPECT_DOUBLE_EQ(r.y, 192);
  EXPECT_DOUBLE_EQ(bar->y(), 1536 - 157 * 2048.0 / 1920);
  EXPECT_DOUBLE_EQ(view_->scaleX(), 1);
  EXPECT_DOUBLE_EQ(bg->alpha(), 0);
  const double s = 2048.0 / 1920;
  EXPECT_DOUBLE_EQ(vp_->bar()->thumbMin, 213 * s);
  // thumbMax is the track's end less the knob's width, since the knob's x is its left edge.
  EXPECT_NEAR(vp_->bar()->thumbMax, 213 * s + 1560 * s - thumb->width(), 1e-9);
  // The track has grown, so the knob must be placed anew to keep showing a quarter.
  EXPECT_NEAR((thumb->x() - vp_->bar()->thumbMin) / (vp_->bar()->thumbMax - vp_->bar()->thumbMin), 0.25, 1e-9);
  vp_->bar()->toggleFullScreen();
  EXPECT_EQ(normal, 1);
  EXPECT_DOUBLE_EQ(view_->x(), 100);
  EXPECT_DOUBLE_EQ(view_->scaleX(), 0.9);
  EXPECT_DOUBLE_EQ(bar->x(), barX);
  EXPECT_DOUBLE_EQ(bar->y(), barY);
  EXPECT_DOUBLE_EQ(bg->width(), bgW);
  EXPECT_DOUBLE_EQ(bg->alpha(), 1);
  EXPECT_DOUBLE_EQ(vp_->videoRect().y, rectBefore.y);
  EXPECT_DOUBLE_EQ(vp_->bar()->thumbMin, 213);
  // Uses the width measured before full screen, which also proves that the knob has its old size
  // again.
  EXPECT_NEAR(vp_->bar()->thumbMax, 213 + 924 - knobW, 1e-9);
  vp_->bar()->setProgress(1);
  EXPECT_NEAR(thumb->x() + knobW, 213 + 924, 1e-9);
}

}  // namespace

TEST_F(PlayerTest, MetadataOfTheWrongTypeGivesTheFallbacks) {
  const double aspect = vp_->aspect();
  // Strings, arrays, an object and non-object documents where numbers belong. The last text has
  // valid numbers, but 1e308 / 1e-308 overflows a double to infinity, so it must not become the
  // aspect.
  for (const char* text : {R"({"width": "1280", "height": 720, "duration": "long"})", R"({"width": [1], "height": {}})",
                           R"("not an object")", R"([1280, 720])", R"({"width": 1e308, "height": 1e-308})"}) {
    SCOPED_TRACE(text);
    EXPECT_NO_THROW(vp_->onMetaData(platform::Value::parse(text)));
    EXPECT_EQ(vp_->duration(), 0);
  }
  // None of the bad inputs may have disturbed the aspect that was in force before them.
  EXPECT_EQ(vp_->aspect(), aspect);
  vp_->onMetaData(platform::Value{{"width", 1000}, {"height", 500}, {"duration", 12}});
  EXPECT_EQ(vp_->aspect(), 2);
  EXPECT_EQ(vp_->duration(), 12);
}
