/*
 * Tests the hint markers for tapping, circling and sliding that one shared controller shows on a
 * layer. A request shows its marker at once or waits as pending until the frame clock has counted
 * its delay, and each kind reuses a single marker. The fixture therefore needs the layer on the
 * stage, the Ticker following that stage and the controller given its layer before a test asks for
 * anything. Most checks let frames pass and then read the marker's position, visibility and
 * pending count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/AppTest.h"
#include "app/Ticker.h"
#include "app/hint/HintController.h"
#include "platform/core/Single.h"
#include "platform/render/Renderer.h"
#include "support/AssetContract.h"

using app::hint::HintController;
using platform::Point;

namespace {
// Carries no data: requests are told apart by the address of their owner.
struct Owner : platform::Object {};

// A hint layer on the stage and the frame clock, as the root sets them up.
class HintTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    layer = platform::make<platform::Sprite>();
    stage().addChild(layer);
    // Pending delays are counted by this clock, so without it a delayed request would not come up.
    app::Ticker::getInstance()->init(stage());
    hints = HintController::getInstance();
    hints->init(layer);
  }
  static Point at(const platform::DisplayObject* o) { return {o->x(), o->y()}; }
  std::shared_ptr<platform::Sprite> layer;
  std::shared_ptr<HintController> hints;
};
}  // namespace

TEST_F(HintTest, TheMarkerArtHoldsATapAnimation) {
  EXPECT_TRUE(AssetContract(HintController::MARKER_SYMBOL).frames(2).check());
}

TEST_F(HintTest, ATapRequestShowsOnceTheClockHasDeliveredItsDelay) {
  hints->showClick({300, 400}, 300);
  EXPECT_EQ(hints->pending(HintController::CLICK), 1u);
  waitMs(290);
  // Before the delay is over the marker may not exist yet or may be hidden; both are right.
  EXPECT_TRUE(hints->clickMarker() == nullptr || !hints->clickMarker()->visible());
  waitMs(60);
  auto* m = hints->clickMarker();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(m->parent(), layer.get());
  EXPECT_EQ(at(m), Point(300, 400));
  EXPECT_TRUE(m->isPlaying());
  EXPECT_EQ(hints->pending(HintController::CLICK), 0u);
}

TEST_F(HintTest, NoDelayOrANegativeOneShowsAtOnce) {
  struct Case {
    const char* name;
    double delay;
  } cases[] = {{"zero", 0}, {"negative", -50}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides what the previous case showed, so visible markers can only come from this case.
    hints->removeAll();
    hints->showClick({10, 20}, c.delay);
    hints->showCircle({500, 500}, 80, c.delay);
    hints->showSlide({100, 100}, {400, 100}, c.delay);
    for (auto* m : {hints->clickMarker(), hints->circleMarker(), hints->slideMarker()}) {
      ASSERT_NE(m, nullptr);
      EXPECT_TRUE(m->visible());
    }
    for (auto* k : {HintController::CLICK, HintController::SLIDE, HintController::CIRCLE})
      EXPECT_EQ(hints->pending(k), 0u) << k;
  }
  // One marker per kind, made once.
  EXPECT_EQ(layer->numChildren(), 3);
}

// The pointer is compared as well as the child count, so replacing the marker with a new one would
// be noticed.
TEST_F(HintTest, ANewRequestOfAKindMovesThatKindsOneMarker) {
  hints->showClick({10, 20});
  auto* first = hints->clickMarker();
  hints->showClick({700, 80});
  EXPECT_EQ(hints->clickMarker(), first);
  EXPECT_EQ(at(first), Point(700, 80));
  EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(HintTest, RemovingWithAnOwnerDropsOnlyItsPendingRequestsButHidesTheMarkerForAll) {
  Owner a, b;
  hints->showClick({50, 50}, 0, &a);
  hints->showClick({111, 111}, 500, &a);
  hints->showClick({222, 222}, 500, &b);
  hints->showClick({333, 333}, 700);  // no owner
  // Drops only the request at 222. The one of a at 500 ms and the one without owner at 700 ms
  // remain, hence two.
  hints->removeClick(&b);
  auto* m = hints->clickMarker();
  EXPECT_FALSE(m->visible());  // shown for a, hidden all the same
  EXPECT_FALSE(m->isPlaying());
  EXPECT_EQ(hints->pending(HintController::CLICK), 2u);
  // Past 500 but before 700 ms: a's request has come up, and the one without owner is still
  // waiting.
  waitMs(550);
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(at(m), Point(111, 111));
  // With no owner given, only the requests without owner go.
  hints->showClick({444, 444}, 500, &b);
  // This takes the waiting request at 333 and leaves b's, which shows at 444 later.
  hints->removeClick();
  EXPECT_EQ(hints->pending(HintController::CLICK), 1u);
  waitMs(600);
  EXPECT_EQ(at(m), Point(444, 444));
  // Removal of one kind leaves the others' requests alone.
  hints->showCircle({0, 0}, 10, 500, &a);
  hints->removeSlide(&a);
  EXPECT_EQ(hints->pending(HintController::CIRCLE), 1u);
}

TEST_F(HintTest, TheCircleMarkerGoesRoundItsCentreOnceASecondOnFrameOne) {
  const Point c{800, 500};
  hints->showCircle(c, 120);
  auto* m = hints->circleMarker();
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->x(), c.x + 120, 1e-9);  // angle 0 at once
  EXPECT_NEAR(m->y(), c.y, 1e-9);
  double minY = 1e9, maxY = -1e9;
  // At 24 frames a second, 30 frames are 1.25 s, a little more than one full turn.
  for (int i = 0; i < 30; ++i) {
    frames(1);
    EXPECT_NEAR(Point::distance(at(m), c), 120, 1e-6);
    minY = std::min(minY, m->y());
    maxY = std::max(maxY, m->y());
  }
  // Positions are seen only once a frame, about 15 degrees apart, so the extreme at 120 may fall
  // between two frames; 100 leaves room for that.
  EXPECT_LT(minY, c.y - 100);  // it went all the way round
  EXPECT_GT(maxY, c.y + 100);
  EXPECT_EQ(m->currentFrame(), 1);
  EXPECT_FALSE(m->isPlaying());
  // A new circle replaces the running circling.
  hints->showCircle({100, 100}, 40);
  waitMs(2000);
  // Were the old circling still running, it would pull the marker off to the other centre and
  // radius.
  EXPECT_NEAR(Point::distance(at(m), {100, 100}), 40, 1e-6);
  // Removed: hidden, and it stays where it stood.
  hints->removeCircle();
  const Point rest = at(m);
  waitMs(500);
  EXPECT_FALSE(m->visible());
  EXPECT_EQ(at(m), rest);
}

TEST_F(HintTest, TheSlideMarkerRunsFromStartToEndRestsAndStartsAgain) {
  const Point s{200, 300}, e{900, 300};
  hints->showSlide(s, e);
  auto* m = hints->slideMarker();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(at(m), s);
  EXPECT_EQ(m->currentFrame(), 1);
  EXPECT_FALSE(m->isPlaying());
  waitMs(250);
  // The way is 700 long, so 350 is its middle.
  EXPECT_GT(m->x(), s.x + 350);  // eased out: past half way at half time
  EXPECT_LT(m->x(), e.x);
  waitMs(300);
  EXPECT_EQ(at(m), e);  // resting at the end
  waitMs(320);
  EXPECT_EQ(at(m), e);
  // The next run begins again from the start: the first frame back is near it.
  double before = m->x();
  // Steps until x drops for the first time. `before` then holds the last place before the jump and
  // m the first one after it; 48 frames, two seconds, bound the search.
  for (int i = 0; i < 48 && m->x() >= before; ++i) {
    before = m->x();
    frames(1);
  }
  // The marker jumped from the very end and did not slide back. The first frame of the new run is
  // within a fifth of the way, below 340.
  EXPECT_EQ(before, e.x);
  EXPECT_LT(m->x(), s.x + 0.2 * (e.x - s.x));
  EXPECT_EQ(m->y(), s.y);
  hints->removeSlide();
  const Point rest = at(m);
  waitMs(1000);
  EXPECT_FALSE(m->visible());
  EXPECT_EQ(at(m), rest);
}

TEST_F(HintTest, RemoveAllHidesEveryMarkerAndDropsEveryPendingRequest) {
  Owner a;
  hints->showClick({1, 1});
  hints->showCircle({500, 500}, 50);
  hints->showSlide({0, 0}, {100, 0});
  hints->showClick({2, 2}, 400, &a);
  hints->showCircle({3, 3}, 10, 400, &a);
  hints->showSlide({4, 4}, {5, 5}, 400);
  hints->removeAll();
  for (auto* k : {HintController::CLICK, HintController::SLIDE, HintController::CIRCLE})
    EXPECT_EQ(hints->pending(k), 0u) << k;
  // Longer than the 400 ms delays, so a request that had survived would have shown its marker by
  // now.
  waitMs(600);
  for (auto* m : {hints->clickMarker(), hints->circleMarker(), hints->slideMarker()}) EXPECT_FALSE(m->visible());
  // Hiding alone would leave the slide running on an unseen marker; its tween has to be gone too.
  EXPECT_FALSE(platform::Tweens::isTweening(hints->slideMarker()->self()));
}

TEST_F(HintTest, WithoutALayerNothingIsShownAndNothingBreaks) {
  // SetUp has already given the shared controller a layer, so a fresh one is needed to test the
  // state without it.
  platform::Single<HintController>::reset();
  auto lone = HintController::getInstance();
  lone->showClick({10, 10});
  lone->showCircle({10, 10}, 5);
  EXPECT_EQ(lone->clickMarker(), nullptr);
  EXPECT_EQ(lone->circleMarker(), nullptr);
  EXPECT_TRUE(traced("no hint layer"));
  // A later layer takes the requests that come after it.
  lone->init(layer);
  // init() does not bring back the earlier requests; a new one has to be made.
  lone->showClick({10, 10});
  ASSERT_NE(lone->clickMarker(), nullptr);
  EXPECT_EQ(lone->clickMarker()->parent(), layer.get());
}

TEST_F(HintTest, TheRootsHintLayerCarriesTheMarkersAboveTheActivity) {
  // Dropping the fixture's controller makes sure that the layer found below is the one the root
  // hands over.
  platform::Single<HintController>::reset();
  auto* root = startToTitle();
  auto h = HintController::getInstance();
  h->showClick({960, 540}, 200);
  waitMs(250);
  ASSERT_NE(h->clickMarker(), nullptr);
  auto* hintLayer = h->clickMarker()->parent();
  ASSERT_NE(hintLayer, nullptr);
  EXPECT_EQ(hintLayer->name, "hintLayer");
  EXPECT_EQ(hintLayer->parent(), root);
  // A higher child index is drawn later, and so on top.
  EXPECT_GT(root->getChildIndex(hintLayer), root->getChildIndex(root->getChildByName("container")));
}

// Pictures for people to look at (written to shots/ in the working folder).
TEST_F(HintTest, ShotOfTheThreeMarkers) {
  std::filesystem::create_directories("shots");
  auto bg = platform::make<platform::Sprite>();
  bg->graphics.beginFill(0x7ec8e3);
  bg->graphics.drawRect(0, 0, 1920, 1080);
  bg->graphics.endFill();
  // The hint layer is on the stage since SetUp, so the background goes in at index 0 to lie
  // beneath it.
  stage().addChildAt(bg, 0);
  hints->showClick({400, 400});
  hints->showCircle({960, 540}, 150);
  hints->showSlide({1300, 800}, {1750, 800});
  // A few frames let the circling and sliding markers leave their starting points.
  frames(4);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-hints.png"));
}
