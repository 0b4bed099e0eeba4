/*
 * Tests the film screen as a whole: the player, the thumbnail strip beside or below it, the back
 * button and the film list. open() loads the views from the server through MoviesController and
 * returns the MoviePlay singleton; show() or the controller's playVideo() then starts a film, and
 * the logged URLs tell which films were really requested. Film numbers passed in count from 1,
 * while currentIndex() counts from 0.
 */
#include <gtest/gtest.h>

#include "app/sound/SoundCtrller.h"
#include "cartoons/CartoonsViews.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/ThumbEvent.h"
#include "cartoons/ThumbsList.h"
#include "cartoons/VPlayerAndroid.h"
#include "cartoons/CtrlBar.h"
#include "cartoons/ViewParts.h"

using cartoons::MoviePlay;
using cartoons::ThumbsList;
using cartoons::VPlayer;
using cartoons::VPlayerAndroid;
using cartoons::frameOf;
using cartoons::part;

namespace {

class ScreenTest : public CartoonsViewsTest {
 protected:
  // Loads the views and films and waits for the controller. EXPECT is used because ASSERT cannot
  // be placed in a function that returns a value.
  std::shared_ptr<MoviePlay> open(int films = 5, int seconds = 1) {
    auto mc = cartoons::MoviesController::getInstance();
    mc->load(server.url("/views.json"), host_, CartoonsViewsTest::films(films, seconds), setting());
    EXPECT_TRUE(until([&] { return mc->ready(); }));
    return MoviePlay::getInstance();
  }
  // Strings the numbers of the highlighted thumbnails together as digits: 4 if just the fourth is
  // marked, 24 if the second and fourth are, 0 if none. One comparison thus also catches a mark
  // left behind.
  static int marked(MoviePlay& mp) {
    int n = 0;
    auto& items = mp.strip()->items();
    for (size_t i = 0; i < items.size(); ++i)
      if (frameOf(part(items[i].get(), "bg")) == 2) n = n * 10 + int(i) + 1;
    return n;
  }
  // The strip offset that puts thumbnail n in the middle of a 1080-high stage, held within the
  // scroller's range. A thumbnail centred at 800 needs 540 - 800 = -260; those near the ends stop
  // at the limit.
  static double centredValue(MoviePlay& mp, int n) {
    auto& it = mp.strip()->items()[size_t(n - 1)];
    auto* sc = mp.strip()->scroller();
    return std::clamp(1080 / 2 - (it->y() + it->height() / 2), sc->minVal, sc->maxVal);
  }
};

TEST_F(ScreenTest, FilmsFollowOneAnotherToTheLast) {
  auto mp = open(5, 1);
  mp->show(3);
  EXPECT_EQ(mp->view()->parent(), host_.get());
  EXPECT_TRUE(app::sound::SoundCtrller::getInstance()->isVideoMute);
  EXPECT_EQ(marked(*mp), 3);
  ASSERT_TRUE(until([&] { return mp->currentIndex() == 3; }, 200));
  EXPECT_EQ(marked(*mp), 4);
  // Gives the strip time to finish scrolling before its position is compared.
  waitMs(400);
  EXPECT_NEAR(mp->strip()->itemBox()->y(), centredValue(*mp, 4), 1e-9);
  ASSERT_TRUE(until([&] { return mp->currentIndex() == 4; }, 200));
  ASSERT_TRUE(until([&] { return mp->player()->status() == VPlayerAndroid::STATUS_STOPPED; }, 200));
  // Two more film lengths: after the last film the screen stays there and does not start over, so
  // three URLs are logged in all.
  waitMs(2000);
  EXPECT_EQ(mp->currentIndex(), 4);
  auto urls = logged("video", "url");
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0], "http://127.0.0.1:9/en/film3.mp4#t=1");
  EXPECT_EQ(urls[2], "http://127.0.0.1:9/en/film5.mp4#t=1");
}

// A release up to 50 pixels from the press counts as a tap, and 51 makes it a drag. Tapping the
// film that is already on requests nothing new.
TEST_F(ScreenTest, ThumbnailTapsStartOtherFilmsOnly) {
  auto mp = open(5, 30);
  mp->show(1);
  frames(3);
  auto tapItem = [&](int n, double dx) {
    auto p = centre(mp->strip()->items()[size_t(n - 1)].get());
    press(p.x, p.y);
    move(p.x + dx, p.y);
    release(p.x + dx, p.y);
  };
  tapItem(1, 0);
  EXPECT_EQ(logged("video", "url").size(), 1u);
  tapItem(2, 51);
  EXPECT_EQ(mp->currentIndex(), 0);
  tapItem(2, 50);
  EXPECT_EQ(mp->currentIndex(), 1);
  EXPECT_EQ(marked(*mp), 2);
  EXPECT_EQ(logged("video", "url").back(), "http://127.0.0.1:9/en/film2.mp4#t=30");
}

TEST_F(ScreenTest, BackStopsTheFilmUnmutesAndShowsTheList) {
  auto mp = open(3, 30);
  cartoons::MoviesController::getInstance()->show();
  cartoons::MoviesController::getInstance()->playVideo(2);
  EXPECT_EQ(cartoons::MovieList::getInstance()->view()->parent(), nullptr);
  ASSERT_TRUE(until([&] { return mp->player()->status() == VPlayerAndroid::STATUS_PLAYING; }, 50));
  // Lets the film get well past 0.5 s, so that the later check on the time can tell a restart from
  // a resume.
  waitMs(2000);
  auto p = centre(part(mp->view().get(), "btnBack"));
  tap(p.x, p.y);
  EXPECT_EQ(mp->view()->parent(), nullptr);
  EXPECT_EQ(mp->player()->status(), VPlayerAndroid::STATUS_NOT_SET);
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isVideoMute);
  EXPECT_EQ(cartoons::MovieList::getInstance()->view()->parent(), host_.get());
  // Deactivation no longer reaches the player; showing again starts from the beginning.
  mp->show(2);
  ASSERT_TRUE(until([&] { return mp->player()->status() == VPlayerAndroid::STATUS_PLAYING; }, 50));
  EXPECT_LT(mp->player()->stream()->time(), 0.5);
  stage().deactivate();
  frames(2);
  EXPECT_TRUE(mp->player()->stream()->paused());
  stage().activate();
  frames(2);
  EXPECT_TRUE(mp->player()->stream()->playing());
}

// Checks both layouts by position. Showing and hiding the bar is dispatched by hand, which avoids
// waiting out its idle time: the phone's back button ignores it, the pad's follows it.
TEST_F(ScreenTest, PhoneAndPadLayouts) {
  // 16:9 is a phone: the strip on the right, the back button always there.
  auto mp = open(10, 30);
  EXPECT_FALSE(mp->isPad());
  auto& items = mp->strip()->items();
  ASSERT_EQ(items.size(), 10u);
  EXPECT_DOUBLE_EQ(items[0]->y(), 27);
  EXPECT_DOUBLE_EQ(items[1]->y(), 27 + 312);
  EXPECT_DOUBLE_EQ(part(mp->view().get(), "movieList")->x(), 1920 - 460);
  auto* pv = part(mp->view().get(), "vplayer");
  EXPECT_DOUBLE_EQ(pv->x(), 52);
  EXPECT_DOUBLE_EQ(pv->y(), 201);
  // The hole in the background lies over the film.
  auto& mask = mp->holeMask();
  EXPECT_FALSE(mask->hitTestPoint(52 + 44 + 640, 201 + 50 + 360, true));
  EXPECT_TRUE(mask->hitTestPoint(20, 20, true));
  EXPECT_TRUE(mask->hitTestPoint(1900, 1000, true));
  mp->show(1);
  mp->player()->dispatchEvent(VPlayer::BAR_HIDE);
  EXPECT_TRUE(part(mp->view().get(), "btnBack")->visible());
  // Full screen hides the strip and the background.
  mp->player()->bar()->toggleFullScreen();
  EXPECT_FALSE(part(mp->view().get(), "movieList")->visible());
  EXPECT_FALSE(part(mp->view().get(), "bg")->visible());
  mp->player()->bar()->toggleFullScreen();
  EXPECT_TRUE(part(mp->view().get(), "movieList")->visible());

  // 4:3 is a pad: the strip along the bottom, the player centred above it.
  mp.reset();
  fresh();
  makeStage(2048, 1536);
  mp = open(5, 30);
  EXPECT_TRUE(mp->isPad());
  // scale is about 1.067 and ps = (1536 - 373.3) / 820, about 1.418: the player fills the height
  // that the strip leaves free. Its width of 1370 * 1.418 then leaves about 52.7 on each side.
  const double scale = 2048.0 / 1920, ps = (1536 - 350 * scale) / 820;
  pv = part(mp->view().get(), "vplayer");
  EXPECT_DOUBLE_EQ(pv->scaleX(), ps);
  EXPECT_DOUBLE_EQ(pv->x(), (2048 - 1370 * ps) / 2);
  EXPECT_DOUBLE_EQ(part(mp->view().get(), "movieList")->y(), 1536 - 300 * scale);
  mp->show(1);
  auto* back = part(mp->view().get(), "btnBack");
  mp->player()->dispatchEvent(VPlayer::BAR_HIDE);
  EXPECT_FALSE(back->visible());
  mp->player()->dispatchEvent(VPlayer::BAR_SHOW);
  EXPECT_TRUE(back->visible());
}

// Three thumbnails make a column 909 high, less than the stage, so it starts at (1080 - 909) / 2 =
// 85.5 and not at the fixed 27 of the ten-film strip.
TEST_F(ScreenTest, AShortColumnIsCentred) {
  cartoons::ExternalResManager::getInstance();
  auto view = platform::make<platform::Sprite>();
  for (int i = 1; i <= 3; ++i) {
    auto item = platform::ClassRegistry::instance().create("cartoons.res::Thumb" + std::to_string(i));
    item->name = "item" + std::to_string(i);
    view->addChild(item);
  }
  host_->addChild(view);
  auto strip = platform::make<ThumbsList>(view);
  strip->start();
  strip->layout(1920, 1080, 1, false);
  EXPECT_DOUBLE_EQ(strip->items()[0]->y(), (1080 - 909) / 2.0);
  EXPECT_DOUBLE_EQ(strip->items()[0]->y(), 85.5);
  EXPECT_DOUBLE_EQ(strip->items()[2]->x(), 26);
}

}  // namespace

namespace {

// The loaded screen holds nothing but a background: no player view, strip or back button. The
// calls must still go through, with no film requested and the status never set; reaching the end
// without a crash is part of the result.
TEST_F(ScreenTest, ViewsWithoutTheirPartsDoNothingButDoNotBreak) {
  server.route("/views.json", testsupport::Reply(200, R"({"_root": "cartoons.test::Bare",
      "cartoons.test::Bare": {"children": [{"name": "moviesView", "symbol": "cartoons.test::BareScreen"}]},
      "cartoons.test::BareScreen": {"children": [{"name": "bg", "rect": [0, 0, 10, 10]}]}})"));
  auto mp = open(3, 1);
  auto mc = cartoons::MoviesController::getInstance();
  mc->show();
  mc->playVideo(1);
  waitMs(2000);
  EXPECT_EQ(mp->player()->status(), VPlayerAndroid::STATUS_NOT_SET);
  EXPECT_TRUE(logged("video", "url").empty());
  mc->showNewVideoMessage();
  mc->hide();
  SUCCEED();
}

}  // namespace
