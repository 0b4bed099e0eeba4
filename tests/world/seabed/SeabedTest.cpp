// The seabed's fixtures and props: the float container, the hammer and the statue, the bubbles,
// the wreck, the fish, the treasure box, the pearl shell and the camera standing there.
#include "world/seabed/SeaTest.h"

#include "engine/clothesstore/Cloth.h"
#include "engine/vo/SortChildren.h"
#include "engine/vo/TouchedPointItem.h"
#include "world/common/UCamera.h"
#include "world/haidi/DiaoXiang.h"
#include "world/haidi/FloatContainer.h"
#include "world/haidi/Popos.h"
#include "world/haidi/SeabedProps.h"
#include "world/quest/HidingPlace.h"

using app::rewards::CaiDanController;
using app::rewards::RewardsCollection;
using platform::Point;
using platform::Rectangle;
using world::haidi::DiaoXiang;
using world::haidi::FloatContainer;

// Works the seabed's props through presses and drops and checks where things end up. SetUp enters
// the place before each test, so find() searches its fixtures. What is let go in the water is
// expected in the float container, which several tests look through by class or name. Presses go
// to stage points, so a prop is usually scrolled to the middle of the screen with centreOn first.
// Fixed waits let strikes, flights and opening clips finish before their results are read.
class SeabedTest : public SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    startPlaces();
    // Entering comes last: with no current place, find() would search the outdoor floor instead of
    // the seabed.
    enter("haidi");
  }
  FloatContainer* floating() { return find<FloatContainer>("floatContainer"); }
  // Drops o with its origin at a point of the seabed's fixtures through the seabed.
  void dropAt(const std::shared_ptr<engine::base::InteractiveObj>& o, Point at) {
    // x and y count in the space of inside(), so the object is added there before the drop is
    // handled.
    o->setX(at.x), o->setY(at.y);
    inside().addChild(o);
    auto r = std::make_shared<engine::vo::TouchedPointItem>(o);
    store()->handleDrop(*r, nullptr);
  }
  std::shared_ptr<engine::base::InteractiveObj> thing(const char* name) {
    return platform::ClassRegistry::instance().create<engine::base::InteractiveObj>(name);
  }
};

TEST_F(SeabedTest, EverythingDroppedFloatsInsideTheWaterBand) {
  // The box spans x - 30 to x + 30 and y - 60 to y. In the last row it starts at (4270, 1140) and
  // is moved to (4146, 1020), which puts its right edge at 4206 and its bottom at 1080.
  struct Case {
    Point at;      // origin of a 60 x 60 box drawn above its origin
    Rectangle end; // expected valid rectangle in the float container
  } cases[] = {{{1000, 700}, {970, 640, 60, 60}},   // resting already inside
               {{1000, 100}, {970, 225, 60, 60}},   // top pushed down to 225
               {{-50, 700}, {0, 640, 60, 60}},      // left edge in
               {{4300, 1200}, {4146, 1020, 60, 60}}};
  for (auto& c : cases) {
    SCOPED_TRACE(at(c.at));
    auto box = std::make_shared<Spy>();
    dropAt(box, c.at);
    EXPECT_EQ(box->parent(), floating());
    auto r = box->getValidRect(floating());
    EXPECT_NEAR(r.x, c.end.x, 1e-6);
    EXPECT_NEAR(r.y, c.end.y, 1e-6);
    EXPECT_TRUE(box->isFloating);
    EXPECT_EQ(box->count("waterFloat"), 1);
  }
  // Too tall for the band: its bottom wins.
  EXPECT_EQ(FloatContainer::settle({0, 100, 10, 1000}).y, -20);
  // settle answers a move. With height 900, lowering the top from 100 to 225 would put the bottom
  // at 1125, so the move is 80 instead: the bottom ends at 1080 and the top at 180, above the
  // band.
  EXPECT_EQ(FloatContainer::settle({0, 100, 10, 900}).y, 80);
  // The float container sorts behind every other fixture.
  engine::vo::SortChildren::sort(inside(), nullptr);
  EXPECT_EQ(inside().getChildIndex(floating()), 0);
}

TEST_F(SeabedTest, TheHammerStrikesTheStatueForFourTreasuresAndAnEgg) {
  auto* statue = find<DiaoXiang>("statue");
  auto* place = find<world::quest::HidingPlace>("hammerPlace");
  ASSERT_TRUE(statue && place);
  centreOn(place->x());
  auto hammer = std::dynamic_pointer_cast<world::haidi::Hammer>(place->getChildByName("hammer")->self());
  // The hammer's place gives it once and hides.
  Point miss = stageAt(*statue, {300, 100});
  pressAndCarry(*hammer, miss);
  EXPECT_FALSE(place->visible());
  waitMs(1500);
  // Dropped beside the statue, the hammer floats.
  EXPECT_EQ(hammer->parent(), floating());
  std::vector<std::string> thrown;
  // The fifth strike comes after the treasures have run out: the statue still strikes and gives
  // the hammer back, but only four hits sound in all.
  for (int strike = 1; strike <= 5; ++strike) {
    SCOPED_TRACE("strike " + std::to_string(strike));
    centreOn(statue->x());
    waitMs(100);
    pressAndCarry(*hammer, stageAt(*statue, {20, 0}));
    EXPECT_TRUE(statue->striking());
    EXPECT_FALSE(hammer->visible());
    waitMs(1200);
    EXPECT_FALSE(statue->striking());
    EXPECT_TRUE(hammer->visible());
    EXPECT_EQ(hammer->parent(), floating());
    EXPECT_TRUE(eggGot(CaiDanController::CAI_DAN_HAI_DI_SHI_XIANG));
    waitMs(2500);
    // A name is added once, after the strike that first brings it into the water. Two treasures
    // from one strike would be added in rising order here, so the falling list expected below also
    // shows that they came singly.
    for (int n = 1; n <= 4; ++n) {
      auto name = std::string("ui.haidi::BaoZangItem") + std::to_string(n);
      for (auto& k : floating()->children())
        if (k->qualifiedName() == name && std::find(thrown.begin(), thrown.end(), name) == thrown.end())
          thrown.push_back(name);
    }
  }
  EXPECT_EQ(thrown, (std::vector<std::string>{"ui.haidi::BaoZangItem4", "ui.haidi::BaoZangItem3",
                                             "ui.haidi::BaoZangItem2", "ui.haidi::BaoZangItem1"}));
  EXPECT_EQ(soundCount("FX_HAMMER_HIT"), 4);
  EXPECT_TRUE(statue->flights.empty());
}

TEST_F(SeabedTest, ATreasurePickedUpInFlightLeavesTheFlight) {
  auto* statue = find<DiaoXiang>("statue");
  centreOn(statue->x());
  auto hammer = std::make_shared<world::haidi::Hammer>();
  hammer->graphics.beginFill(0x888888);
  hammer->graphics.drawRect(-10, -10, 20, 20);
  hammer->graphics.endFill();
  dropAt(hammer, inside().globalToLocal(stageAt(*statue, {0, 0})));
  ASSERT_EQ(hammer->parent(), statue);
  // 16 steps of 1000 / 24 ms make about 667 ms; with 30 ms more, one treasure has been thrown and
  // is still rising.
  waitMs(16 * 1000.0 / 24 + 30);
  ASSERT_EQ(statue->flights.size(), 1u);
  // The item is copied out because its entry leaves flights below, and front() of an empty vector
  // is undefined.
  auto t = statue->flights.front().item;
  double y0 = t->y();
  EXPECT_LT(statue->flights.front().yspeed, 0);
  frames(3);
  EXPECT_LT(t->y(), y0);  // rising
  pressAndCarry(*t, stageAt(*statue, {-400, 100}));
  frames(1);
  EXPECT_TRUE(statue->flights.empty());
  waitMs(1500);
  EXPECT_EQ(t->parent(), floating());
}

TEST_F(SeabedTest, BubblesRiseOnlyWhileTheSeabedIsShown) {
  auto* popos = find<world::haidi::Popos>("popos");
  ASSERT_NE(popos, nullptr);
  ASSERT_EQ(popos->bubbles().size(), 50u);
  for (auto& b : popos->bubbles()) {
    EXPECT_GE(b.speed, 50);
    EXPECT_LE(b.speed, 100);
    EXPECT_LE(b.view->y(), world::haidi::Popos::START_Y);
  }
  auto* first = popos->bubbles().front().view.get();
  double y = first->y();
  waitMs(100);
  EXPECT_LT(first->y(), y);
  leave();
  // Read afresh, since the bubble may have moved up to the moment of leaving; from here on it must
  // stand still.
  y = first->y();
  waitMs(500);
  EXPECT_EQ(first->y(), y);
}

TEST_F(SeabedTest, FishWriggleAndTheThirdKindEarnsTheMedal) {
  struct Case {
    const char* fish;
    bool twice;  // tapped again while still wriggling
    bool medal;
  } cases[] = {{"fish1", true, false}, {"fish1", false, false}, {"fish5", false, false}, {"fish3", false, true}};
  // The order of the rows matters because kinds add up over the loop: fish1 counts once however
  // often it is tapped, fish5 is the second kind and fish3 the third.
  for (auto& c : cases) {
    SCOPED_TRACE(c.fish);
    auto* f = find<engine::base::Click2Play>(c.fish);
    ASSERT_NE(f, nullptr);
    centreOn(f->x());
    waitMs(1000);
    tapOn(*f);
    EXPECT_EQ(f->currentFrame(), 2);
    if (c.twice) {
      tapOn(*f);
      EXPECT_EQ(f->currentFrame(), 2);
    }
    EXPECT_EQ(medalGot(RewardsCollection::MEDAL_BIOLOGIST), c.medal);
    waitMs(1500);
    EXPECT_EQ(f->currentFrame(), 1);
  }
  EXPECT_EQ(soundCount("FX_ELC_FISH"), 1);
}

TEST_F(SeabedTest, TheBoxGivesItsCostumeOnce) {
  auto* box = find<world::haidi::SeabedTreasureBox>("box");
  ASSERT_NE(box, nullptr);
  centreOn(box->x());
  auto open = [&] {
    tapOn(*box);
    waitMs(1200);
    EXPECT_EQ(box->currentFrame(), 2);
    EXPECT_FALSE(box->stepping());
  };
  open();
  EXPECT_EQ(soundCount("FX_BOX_OPEN"), 1);
  auto* pic = find<platform::MovieClip>("c", box);
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->currentFrame(), 1);
  pressAndCarry(*pic, stageAt(*box, {300, -100}));
  EXPECT_EQ(box->treasureType, 3);
  // The picture is on frame 1 while the costume is there to take and on frame 3 once it is gone.
  EXPECT_EQ(find<platform::MovieClip>("c", box)->currentFrame(), 3);
  waitMs(1500);
  engine::clothesstore::Cloth* costume = nullptr;
  for (auto& k : floating()->children())
    if (auto* cl = dynamic_cast<engine::clothesstore::Cloth*>(k.get())) costume = cl;
  ASSERT_NE(costume, nullptr);
  EXPECT_EQ(costume->clothId(), 24);
  // Close and open again: empty for the rest of the run; a press inside is the closing tap.
  tapOn(*box);
  waitMs(1000);
  EXPECT_EQ(box->currentFrame(), 1);
  open();
  EXPECT_EQ(find<platform::MovieClip>("c", box)->currentFrame(), 3);
  // With the costume gone, a press on the picture closes the box, and nothing may be left in
  // dragedArr.
  tapOn(*find<platform::MovieClip>("c", box));
  waitMs(1000);
  EXPECT_EQ(box->currentFrame(), 1);
  EXPECT_EQ(game_->dragedArr().size(), 0u);
}

TEST_F(SeabedTest, ThePearlShellGivesItsDollAtTheThirdOpeningOnly) {
  auto* shell = find<world::haidi::ZhenZhuBeiKe>("shell");
  ASSERT_NE(shell, nullptr);
  // The shell sits inside another container, so its parent's x is added to get the x that centreOn
  // expects.
  centreOn(shell->parent()->x() + shell->x());
  std::vector<int> pearls;
  // The pearl's frame goes 1, 2, 3 and back to 1. The fourth opening checks that the third one's
  // doll is not given again.
  for (int opening = 1; opening <= 4; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    tapOn(*shell);
    waitMs(1000);
    EXPECT_EQ(shell->currentFrame(), world::haidi::ZhenZhuBeiKe::OPEN_FRAME);
    pearls.push_back(find<platform::MovieClip>("pearl", shell)->currentFrame());
    bool doll = find("ui.haidi::BeautyDoll") != nullptr;
    int dolls = 0;
    for (auto& k : floating()->children()) dolls += k->qualifiedName() == world::haidi::ZhenZhuBeiKe::DOLL;
    (void)doll;
    EXPECT_EQ(dolls, opening >= 3 ? 1 : 0);
    EXPECT_EQ(eggGot(CaiDanController::CAI_DAN_BEAUTY), opening >= 3);
    // Closes the shell, so that the next round's tap opens it again.
    tapOn(*shell);
    waitMs(1000);
    EXPECT_EQ(shell->currentFrame(), 1);
  }
  EXPECT_EQ(pearls, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(soundCount("FX_BEI_KE_OPEN"), 4);
}

TEST_F(SeabedTest, TheWreckPlaysOnceATap) {
  auto* wreck = find<world::haidi::BrokenBoat>("wreck");
  ASSERT_NE(wreck, nullptr);
  centreOn(wreck->x());
  auto* ani = find<platform::MovieClip>("ani", wreck);
  tapAt(stageAt(*wreck, {-100, 60}));
  frames(2);
  EXPECT_TRUE(ani->isPlaying());
  waitMs(2000);
  EXPECT_FALSE(ani->isPlaying());
  EXPECT_EQ(ani->currentFrame(), 1);
}

TEST_F(SeabedTest, TheCameraPhotographsTheFish) {
  auto* cam = find<world::common::UCamera>("camera");
  ASSERT_NE(cam, nullptr);
  centreOn(cam->x());
  frames(2);
  tapOn(*cam);
  waitMs(1500);
  EXPECT_EQ(cam->photoCount(), 1);
  // The screen shows the water and its fish, not an empty picture.
  auto& bmp = *cam->previewData();
  // One pixel in 16 is sampled, every fourth both ways. The top byte is alpha, so a sample counts
  // when it is not fully transparent.
  int coloured = 0;
  for (int y = 0; y < bmp.height(); y += 4)
    for (int x = 0; x < bmp.width(); x += 4) coloured += (bmp.getPixel32(x, y) >> 24) != 0;
  EXPECT_GT(coloured, 100);
}
