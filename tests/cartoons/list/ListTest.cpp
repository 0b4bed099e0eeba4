/*
 * Checks the film feature from loading to closing, and the scroller on its own. ListTest works
 * through the controller: load() brings in the views, and once ready() holds, show() puts the list
 * on host_, from where a tap leads to the player or back to the game. The new-film popup shares
 * the saved film id with the list, so opening either affects later announcements. SlideTest skips
 * the feature and acts as the scroller's client itself, feeding it pointer events and recording
 * the finished touches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/sound/SoundCtrller.h"
#include "cartoons/CartoonsViews.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/NewVideoHint.h"
#include "cartoons/SlideCtrller.h"
#include "cartoons/StageOrientation.h"
#include "cartoons/ViewParts.h"

using cartoons::MovieList;
using cartoons::MoviesController;
using cartoons::NewVideoHint;
using cartoons::StageOrientation;
using cartoons::part;
using cartoons::textOf;

namespace {

class ListTest : public CartoonsViewsTest {
 protected:
  // A red square on the stage, outside the host container, to bind as the cartoon button.
  std::shared_ptr<platform::Sprite> stageButton(double x, double y) {
    // The square is drawn at x, y while the sprite stays at 0, 0, so taps aim at stage
    // coordinates: a button made at (1700, 900) is hit at (1750, 950).
    auto button = platform::make<platform::Sprite>();
    button->graphics.beginFill(0xff0000);
    button->graphics.drawRect(x, y, 100, 100);
    stage().addChild(button);
    return button;
  }
};

TEST_F(ListTest, SecondConstructionIsRefused) {
  auto mc = MoviesController::getInstance();
  try {
    MoviesController again;
    FAIL() << "a second controller was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "singleton. use getInstance() instead");
  }
  EXPECT_EQ(MoviesController::getInstance(), mc);
  auto mp = cartoons::MoviePlay::getInstance();
  EXPECT_THROW(cartoons::MoviePlay(), std::logic_error);
}

TEST_F(ListTest, NewFilmIsAnnouncedOncePerDevice) {
  auto mc = MoviesController::getInstance();
  mc->showNewVideoMessage();  // allowed before the views are ready: shown once they are
  mc->load(server.url("/views.json"), host_, films(3), setting("x"));
  EXPECT_EQ(savedVideo(), "");
  ASSERT_TRUE(until([&] { return mc->ready(); }));
  EXPECT_TRUE(NewVideoHint::getInstance()->shown());
  EXPECT_EQ(savedVideo(), "x");
  NewVideoHint::getInstance()->hide();

  // The next run knows "x"; a later reply with another id announces it once more.
  for (auto [id, shows] : {std::pair{"x", false}, std::pair{"y", true}}) {
    SCOPED_TRACE(id);
    mc.reset();
    fresh();
    mc = loadFeature(3, id);
    mc->showNewVideoMessage();
    EXPECT_EQ(NewVideoHint::getInstance()->shown(), shows);
    EXPECT_EQ(savedVideo(), id);
  }
  NewVideoHint::getInstance()->hide();
  mc->showNewVideoMessage();
  EXPECT_FALSE(NewVideoHint::getInstance()->shown());
}

TEST_F(ListTest, OpeningTheListMarksTheFilmAnnounced) {
  auto mc = loadFeature(3, "z");
  // Opening the list counts as having seen the film: it stores the id just as the popup does, and
  // the later request stays quiet.
  mc->show();
  EXPECT_EQ(savedVideo(), "z");
  mc->showNewVideoMessage();
  EXPECT_FALSE(NewVideoHint::getInstance()->shown());
}

TEST_F(ListTest, OpenHidesTheGameMutesAndTurnsTheStageAndCloseRestoresIt) {
  auto game = platform::make<platform::Sprite>();
  // Closing has to bring back what opening hid, not make all children visible. This one was hidden
  // beforehand and must stay so.
  auto hiddenBefore = platform::make<platform::Sprite>();
  hiddenBefore->setVisible(false);
  host_->addChild(game);
  host_->addChild(hiddenBefore);
  auto mc = MoviesController::getInstance();
  mc->show();  // not ready: nothing
  EXPECT_TRUE(game->visible());
  mc = loadFeature(4);
  // The open list needs a sideways stage: upright and upside down both turn to ROTATED_RIGHT,
  // while ROTATED_LEFT is kept because it is sideways already. The cases share one controller, so
  // state left over from one close would show in the next open.
  struct Case {
    const char* before;
    const char* open;
  } cases[] = {{StageOrientation::DEFAULT, StageOrientation::ROTATED_RIGHT},
               {StageOrientation::UPSIDE_DOWN, StageOrientation::ROTATED_RIGHT},
               {StageOrientation::ROTATED_LEFT, StageOrientation::ROTATED_LEFT}};
  auto sound = app::sound::SoundCtrller::getInstance();
  for (auto& c : cases) {
    SCOPED_TRACE(c.before);
    StageOrientation::set(c.before);
    mc->show();
    EXPECT_EQ(StageOrientation::get(), c.open);
    EXPECT_FALSE(game->visible());
    EXPECT_TRUE(sound->isVideoMute);
    auto list = MovieList::getInstance()->view();
    EXPECT_EQ(list->parent(), host_.get());
    EXPECT_TRUE(list->visible());
    // The list's back button closes the feature.
    auto p = centre(part(part(list.get(), "content"), "btnBack"));
    tap(p.x, p.y);
    EXPECT_EQ(list->parent(), nullptr);
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(hiddenBefore->visible());
    EXPECT_FALSE(sound->isVideoMute);
    EXPECT_EQ(StageOrientation::get(), c.before);
  }
}

TEST_F(ListTest, PagesTabsAndItemsFollowTheFilmsAndTheLimit) {
  loadFeature(20);
  auto list = MovieList::getInstance();
  auto* content = part(list->view().get(), "content");
  auto* groups = part(content, "groupList");
  // Twelve films fill a page, so 20 films split into 12 and 8, and the tabs read 1-12 and 13-20.
  // The two spare tabs are hidden.
  ASSERT_EQ(list->pageCount(), 2);
  EXPECT_TRUE(list->pages()[0]->visible());
  EXPECT_FALSE(list->pages()[1]->visible());
  EXPECT_EQ(textOf(part(groups, "b1"), "txt")->text, "1-12");
  EXPECT_EQ(textOf(part(groups, "b2"), "txt")->text, "13-20");
  EXPECT_EQ(textOf(part(groups, "b1"), "txt")->textColor, MovieList::TAB_ON);
  EXPECT_EQ(textOf(part(groups, "b2"), "txt")->textColor, MovieList::TAB_OFF);
  EXPECT_EQ(cartoons::frameOf(part(part(groups, "b1"), "bg")), 1);
  EXPECT_EQ(cartoons::frameOf(part(part(groups, "b2"), "bg")), 2);
  EXPECT_FALSE(part(groups, "b3")->visible());
  EXPECT_FALSE(part(groups, "b4")->visible());
  EXPECT_EQ(list->pages()[0]->numChildren(), 12);
  EXPECT_EQ(list->pages()[1]->numChildren(), 9);  // eight films and the tile
  EXPECT_EQ(list->pages()[1]->getChildAt(8)->name, "toBeContinued");
  // Items are named by film number, not by place on the page: item13 is the first film of the
  // second page.
  auto* item13 = list->pages()[1]->getChildByName("item13");
  ASSERT_TRUE(item13);
  EXPECT_EQ(textOf(item13, "timeTxt")->text, "en 13:00");
  // Items no film takes stay in the editor's list.
  EXPECT_TRUE(part(part(content, "movieList"), "item21"));
}

TEST_F(ListTest, TapsOpenFilmsAndSwitchPages) {
  auto mc = loadFeature(20);
  mc->show();
  auto list = MovieList::getInstance();
  auto* content = part(list->view().get(), "content");
  auto* groups = part(content, "groupList");
  // 49 design units apart is a tap on the item, 50 a drag.
  auto item2 = centre(list->pages()[0]->getChildByName("item2"));
  press(item2.x, item2.y);
  move(item2.x + 50, item2.y);
  release(item2.x + 50, item2.y);
  EXPECT_EQ(list->view()->parent(), host_.get());
  // Tabs: the current one does nothing, the other switches the page.
  auto b1 = centre(part(groups, "b1")), b2 = centre(part(groups, "b2"));
  tap(b1.x, b1.y);
  EXPECT_EQ(list->currentPage(), 0);
  tap(b2.x, b2.y);
  EXPECT_EQ(list->currentPage(), 1);
  EXPECT_FALSE(list->pages()[0]->visible());
  EXPECT_TRUE(list->pages()[1]->visible());
  EXPECT_EQ(textOf(part(groups, "b2"), "txt")->textColor, MovieList::TAB_ON);
  EXPECT_EQ(cartoons::frameOf(part(part(groups, "b1"), "bg")), 2);
  auto tile = centre(list->pages()[1]->getChildByName("toBeContinued"));
  tap(tile.x, tile.y);
  EXPECT_EQ(list->view()->parent(), host_.get());
  auto item14 = centre(list->pages()[1]->getChildByName("item14"));
  // A move of 49 units still counts as a tap. The film opens, the list gives up its place on the
  // host to the player, and item14 becomes index 13 because indexes start at 0.
  press(item14.x, item14.y);
  move(item14.x + 49, item14.y);
  release(item14.x + 49, item14.y);
  EXPECT_EQ(list->view()->parent(), nullptr);
  auto play = cartoons::MoviePlay::getInstance();
  EXPECT_EQ(play->view()->parent(), host_.get());
  EXPECT_EQ(play->currentIndex(), 13);
}

TEST_F(ListTest, BoundCartoonButtonLogsAndOpens) {
  auto button = stageButton(0, 0);
  auto mc = MoviesController::getInstance();
  // Binding may come before loading; the button stays hidden until there is a list to open.
  mc->bindVideoBtn(button);
  EXPECT_FALSE(button->visible());
  mc = loadFeature(3);
  EXPECT_TRUE(button->visible());
  tap(50, 50);
  EXPECT_TRUE(traced("点击动画片按钮"));
  EXPECT_TRUE(mc->isOpen());
  EXPECT_EQ(MovieList::getInstance()->view()->parent(), host_.get());
  // The popup's watch button opens the list too.
  mc->hide();
  MovieList::getInstance()->hide();
  mc->unbindVideoBtn();
  NewVideoHint::getInstance()->show();
  // The popup grows into place, so the centre of its button is taken after the growth has ended.
  waitMs(700);
  auto watch = centre(part(NewVideoHint::getInstance()->holder()->getChildAt(1), "btnVideo"));
  tap(watch.x, watch.y);
  EXPECT_FALSE(NewVideoHint::getInstance()->shown());
  EXPECT_TRUE(mc->isOpen());
}

TEST_F(ListTest, FailedViewsFileLeavesTheFeatureClosed) {
  // The transfer succeeds but the content does not parse, so ready() never turns true and the wait
  // watches the trace instead.
  server.route("/views.json", testsupport::Reply(200, "<html>"));
  auto mc = MoviesController::getInstance();
  mc->load(server.url("/views.json"), host_, films(3), setting());
  ASSERT_TRUE(until([] { return traced("unusable resource file"); }));
  mc->show();
  EXPECT_FALSE(mc->ready());
  EXPECT_FALSE(mc->isOpen());
  EXPECT_EQ(host_->numChildren(), 0);
}

// A scroller over a tall sheet, with a client that records taps.
class SlideTest : public CartoonsTest, public cartoons::ISlideClient {
 protected:
  // The scroller is made from a raw pointer to the sheet, so the fixture holds the sheet. Being
  // declared later, slide_ is destroyed first.
  std::shared_ptr<platform::Sprite> frame_, sheet_;
  std::shared_ptr<cartoons::SlideCtrller> slide_;
  std::vector<std::pair<platform::Point, platform::Point>> touches_;
  void handleSlideTouch(const platform::Point& s, const platform::Point& e) override { touches_.emplace_back(s, e); }
  // The frame sits at x 100, so the sheet, 400 wide, covers stage x 100 to 500, and a press at
  // stage x 200 is x 100 within the frame. The two bounds limit the sheet's y.
  void make(double minVal, double maxVal) {
    frame_ = platform::make<platform::Sprite>();
    sheet_ = platform::make<platform::Sprite>();
    sheet_->graphics.beginFill(0x3366ff);
    sheet_->graphics.drawRect(0, 0, 400, 3000);
    frame_->addChild(sheet_);
    frame_->setX(100);
    host_->addChild(frame_);
    slide_ = cartoons::SlideCtrller::make(sheet_.get(), "y", 0, minVal, maxVal);
    slide_->client = this;
  }
};

TEST_F(SlideTest, FlingSlowsByAFactorEachTickAndStopsUnderTenUnitsASecond) {
  make(-100000, 100000);
  press(200, 500);
  // A frame lasts 1000 / 24 ms, about 41.7, and the finger travels 83.3 units up in it.
  move(200, 500 - 1000.0 / 24 * 2);  // 2 units per millisecond
  EXPECT_NEAR(slide_->speed(), 2, 1e-9);
  release(200, 500 - 1000.0 / 24 * 2);
  int ticks = 1;  // the release's frame ticked once
  double last = sheet_->y();
  // The fling starts at 2000 units a second and ends below 10, a 200-fold drop, so the expected 15
  // ticks pin how fast the speed decays. The cap of 100 keeps an endless fling from hanging the
  // test.
  while (slide_->flinging() && ticks < 100) {
    frames(1);
    ++ticks;
    EXPECT_LT(sheet_->y(), last);
    last = sheet_->y();
  }
  EXPECT_EQ(ticks, 15);
  ASSERT_EQ(touches_.size(), 1u);
  EXPECT_NEAR(touches_[0].first.y - touches_[0].second.y, 1000.0 / 12, 1e-9);
}

TEST_F(SlideTest, PastABoundItFollowsAtHalfRateAndSpringsBackWithoutAFling) {
  make(-1000, 0);
  press(200, 300);
  // The sheet already rests on its upper bound of 0, so all 200 units count at half rate and y
  // becomes 100.
  move(200, 500);
  EXPECT_DOUBLE_EQ(sheet_->y(), 100);
  release(200, 500);
  EXPECT_FALSE(slide_->flinging());
  waitMs(350);
  EXPECT_DOUBLE_EQ(sheet_->y(), 0);
  // A fling that reaches a bound stops exactly on it; a release off the sheet still ends the drag.
  press(200, 800);
  move(200, 700);
  // The two moves of 100 and 600 units bring the sheet to y -700, with the finger ending far off
  // it. The fling covers the remaining 300 and is cut off at -1000.
  move(1500, 100);
  release(1500, 100);
  EXPECT_EQ(touches_.size(), 2u);
  waitMs(2000);
  EXPECT_FALSE(slide_->flinging());
  EXPECT_DOUBLE_EQ(sheet_->y(), -1000);
}

// Other fingers press, move and lift meanwhile: only the one that pressed the sheet steers it
// and ends the drag, whether every finger reports as the mouse or each as a touch of its own.
TEST_F(SlideTest, OnlyTheFingerThatPressedSteersAndEndsTheDrag) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touches" : "fingers as the mouse");
    app::MouseTouch::reset();
    stage_->touchSupported = touch;
    app::MouseTouch::init(touch ? "Android" : "Linux", touch);
    // Takes away the sheet of the turn before, which would lie at the same place as the new one.
    host_->removeChildren();
    touches_.clear();
    make(-100000, 100000);
    auto& st = stage();
    // A finger already down elsewhere is the first one; the sheet's finger comes second.
    st.pointerDown(1, 1500, 900);
    st.pointerDown(2, 200, 500);
    frames(1);
    ASSERT_TRUE(slide_->dragging());
    st.pointerMove(1, 1500, 200);
    frames(1);
    // Finger 3 lands on the sheet too, but the drag already belongs to finger 2. Its 500 units up
    // and the 700 of finger 1 leave y at 0.
    st.pointerDown(3, 300, 600);
    st.pointerMove(3, 300, 100);
    frames(1);
    EXPECT_DOUBLE_EQ(sheet_->y(), 0);
    st.pointerUp(1, 1500, 200);
    st.pointerUp(3, 300, 100);
    frames(1);
    EXPECT_TRUE(slide_->dragging());
    EXPECT_TRUE(touches_.empty());
    st.pointerMove(2, 200, 400);
    frames(1);
    EXPECT_DOUBLE_EQ(sheet_->y(), -100);
    st.pointerUp(2, 200, 400);
    frames(1);
    EXPECT_FALSE(slide_->dragging());
    ASSERT_EQ(touches_.size(), 1u);
    // Points are in the frame's coordinates: stage x 200 less the frame's 100. They are the start
    // and end of finger 2, although fingers 1 and 3 lifted earlier.
    EXPECT_EQ(touches_[0].first, platform::Point(100, 500));
    EXPECT_EQ(touches_[0].second, platform::Point(100, 400));
    slide_->reset();
  }
}

}  // namespace

namespace {

TEST_F(ListTest, PopupShownTwiceMidwayStillGrowsToItsLaidOutScale) {
  loadFeature(3);
  auto hint = NewVideoHint::getInstance();
  auto view = hint->holder()->getChildAt(1);
  hint->show();
  waitMs(200);
  // Interrupts the growth at 200 ms. The target must remain the laid-out scale of 1; taking the
  // scale of the moment instead would leave the popup too small.
  hint->show();
  waitMs(700);
  EXPECT_DOUBLE_EQ(view->scaleX(), 1);
  EXPECT_DOUBLE_EQ(view->x(), 960);
}

}  // namespace

namespace {

// A second click on a bound button while the list is open changes nothing: the list stays
// shown, and closing it gives the game back.
TEST_F(ListTest, OpeningAnOpenListDoesNothing) {
  auto game = platform::make<platform::Sprite>();
  host_->addChild(game);
  auto button = stageButton(1700, 900);
  auto mc = MoviesController::getInstance();
  mc->bindVideoBtn(button);
  mc = loadFeature(3);
  tap(1750, 950);
  ASSERT_TRUE(mc->isOpen());
  // The button is on the stage, not in the host, so it still takes taps while the list is open. A
  // second opening that ran through would find the game hidden already, take it for hidden
  // beforehand, and closing would not bring it back.
  tap(1750, 950);
  auto list = MovieList::getInstance()->view();
  EXPECT_EQ(list->parent(), host_.get());
  EXPECT_TRUE(list->visible());
  EXPECT_FALSE(game->visible());
  auto p = centre(part(part(list.get(), "content"), "btnBack"));
  tap(p.x, p.y);
  EXPECT_FALSE(mc->isOpen());
  EXPECT_TRUE(game->visible());
  EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isVideoMute);
  // And it opens again as the first time.
  tap(1750, 950);
  EXPECT_TRUE(list->visible());
  EXPECT_EQ(list->parent(), host_.get());
  mc->unbindVideoBtn();
  // The button hangs on the stage itself, so it is taken off by hand once unbound.
  stage().removeChild(button.get());
}

}  // namespace
