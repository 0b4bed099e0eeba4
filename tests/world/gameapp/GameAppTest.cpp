// The world view: its layers and units, the drag road with several fingers, edge scrolling,
// panning and fling, the scene lift with the tray's idle close, and the requests it answers.
#include "platform/core/Single.h"
#include "world/WorldTest.h"

#include "app/ExEvent.h"
#include "engine/base/DarkLayer.h"
#include "engine/events/DragEvent.h"

using engine::GameApp;
using engine::Person;
using engine::PersonPanel;
using platform::Point;

class GameAppTest : public WorldTest {
 protected:
  // A spy lying on the outdoor floor at a stage point.
  template <class T = Spy>
  std::shared_ptr<T> lying(Point stagePt) {
    Point local = ground().globalToLocal(stagePt);
    return place<T>(ground(), local);
  }
  static std::string centre(const platform::DisplayObject& o) { return at(o); }
  void openTray() {
    script("tap " + at(*tray()->btn()) + " 9");
    waitMs(400);
    ASSERT_TRUE(tray()->isOpen());
  }
  double floorX() { return game_->floor()->x(); }
};

TEST_F(GameAppTest, BuildsItsLayersInOrder) {
  startWorld();
  std::vector<platform::DisplayObject*> want = {game_->view.get(),        game_->storeLayer.get(),
                                                 tray(),                   game_->dragLayer.get(),
                                                 game_->viewDarkLayer.get(), game_->storeDarkLayer.get(),
                                                 game_->effectLayer.get(), game_->darkLayer.get()};
  ASSERT_EQ(game_->numChildren(), int(want.size()));
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(game_->getChildAt(int(i)), want[i]) << i;
  EXPECT_EQ(tray()->x(), GameApp::TRAY_X);
  EXPECT_FALSE(game_->viewDarkLayer->mouseChildren);
  EXPECT_FALSE(game_->darkLayer->visible());
  EXPECT_EQ(game_->floor()->parent(), game_->view.get());
  EXPECT_EQ(game_->outdoorDark()->parent(), game_->viewDarkLayer.get());
  EXPECT_EQ(app::GameData::floor, 0);
  // The start row: 1 keeps the diving stall, 4 the first lounger and 6 the juice stand.
  EXPECT_EQ(tray()->persons().size(), 10u);
}

TEST_F(GameAppTest, FillsTheHeightBelowTheBannerWithWorldUnits) {
  struct Case {
    int w, h;
    bool banner;
    double scale, y;
  } cases[] = {{1920, 1080, false, 1, 0},
               {2048, 1536, false, 1536.0 / 1080, 0},
               {1920, 1080, true, (1080 - 300) / 1080.0, 300}};
  for (auto& c : cases) {
    fresh();
    makeStage(c.w, c.h, c.banner);
    startWorld();
    EXPECT_NEAR(game_->scaleY(), c.scale, 1e-9) << c.w << "x" << c.h;
    EXPECT_EQ(game_->scaleX(), game_->scaleY());
    EXPECT_NEAR(game_->y(), c.y, 1e-9);
    EXPECT_NEAR(game_->screenWidth, c.w / c.scale, 1e-6);
    EXPECT_NEAR(game_->minX, c.w / c.scale - 19500, 1e-6);
    // The tray's row spans the visible width.
    EXPECT_NEAR(tray()->screenWidth(), game_->screenWidth, 1e-6);
    // The bottom of the world, 1080 units down, is the bottom of the screen.
    EXPECT_NEAR(game_->localToGlobal({0, 1080}).y, c.h, 1e-6);
    stage_->removeChildren();
    game_.reset();
  }
}

TEST_F(GameAppTest, TwoFingersDragTwoThingsApart) {
  startWorld();
  auto a = lying({500, 900}), b = lying({1300, 900});
  script("down 1 " + centre(*a));
  script("down 2 " + centre(*b));
  EXPECT_EQ(game_->dragedArr().size(), 2u);
  EXPECT_EQ(a->parent(), game_->dragLayer.get());
  EXPECT_EQ(a->count("DragStart"), 1);
  EXPECT_EQ(b->count("DragStart"), 0);  // picked up while another drag ran
  script("move 1 600 800");
  script("move 2 1200 850");
  EXPECT_NEAR(a->localToGlobal({0, -30}).x, 600, 1e-6);
  EXPECT_NEAR(b->localToGlobal({0, -30}).y, 850, 1e-6);
  script("up 1 600 800");
  EXPECT_EQ(a->count("DragStop"), 1);
  EXPECT_EQ(a->count("Handled"), 1);
  EXPECT_EQ(a->parent(), &ground());
  EXPECT_EQ(b->parent(), game_->dragLayer.get());
  EXPECT_EQ(b->count("DragStop"), 0);
  script("move 2 1000 850");
  EXPECT_NEAR(b->localToGlobal({0, -30}).x, 1000, 1e-6);
  script("up 2 1000 850");
  EXPECT_EQ(b->count("Handled"), 1);
  EXPECT_TRUE(game_->dragedArr().empty());
  // A finger that drags nothing changes nothing when lifted.
  script("up 7 1000 850");
  EXPECT_EQ(b->count("Handled"), 1);
}

TEST_F(GameAppTest, APressOnAThingNeverPans) {
  startWorld();
  auto a = lying({900, 900});
  script("down 1 " + centre(*a));
  script("move 1 700 900");
  script("up 1 700 900");
  frames(5);
  EXPECT_EQ(floorX(), 0);
  EXPECT_FALSE(game_->pan().isSliding());
}

TEST_F(GameAppTest, EdgeScrollingRunsAtTheSpeedOfTheEdgeFifthUntilTheBound) {
  startWorld();
  auto a = lying({900, 900});
  script("down 1 " + centre(*a));
  // Held in the left fifth with the scene at its left end: nothing moves.
  script("move 1 100 900");
  EXPECT_NEAR(game_->dragAutoSpeed, (1 - 100 / 384.0) * 2, 1e-9);
  waitMs(500);
  EXPECT_EQ(floorX(), 0);
  // Held still in the right fifth: the scene keeps scrolling left.
  script("move 1 1824 900");
  double speed = (1 + (1824 - 1920) / 384.0) * -2;
  EXPECT_NEAR(game_->dragAutoSpeed, speed, 1e-9);
  double t0 = now();
  frames(24);
  // Ticks carry whole milliseconds.
  EXPECT_NEAR(floorX(), speed * (now() - t0), 3);
  waitMs(20000);
  EXPECT_EQ(floorX(), game_->minX);
  // The night layer scrolls with it; the dragged thing stays under the finger.
  EXPECT_EQ(game_->outdoorDark()->x(), game_->minX);
  EXPECT_NEAR(a->localToGlobal({0, -30}).x, 1824, 1e-6);
  // A finger that pans meanwhile moves the scene by its steps and sets the speed too.
  script("down 5 960 500");
  script("move 5 1000 500");
  EXPECT_EQ(game_->dragAutoSpeed, 0);
  EXPECT_EQ(floorX(), game_->minX + 40);
  waitMs(300);
  EXPECT_EQ(floorX(), game_->minX + 40);
  script("up 5 1000 500");
  script("up 1 1824 900");
}

TEST_F(GameAppTest, AFlingDecaysByAFifthEachTickAndANewPressStopsIt) {
  startWorld();
  // A press on the sand pans: the scene follows the finger from the first move.
  script("down 1 1500 700");
  script("move 1 1400 700");
  EXPECT_EQ(floorX(), -100);
  frames(1);
  script("move 1 1000 700");
  EXPECT_EQ(floorX(), -500);
  frames(1);
  ASSERT_EQ(game_->pan().speed, -8);  // 400 x 0.95 in about 42 ms, capped
  script("up 1 1000 700");
  double before = floorX();
  frames(1);
  double first = floorX() - before;
  EXPECT_LT(first, -300);
  EXPECT_NEAR(game_->pan().speed, -8 * 0.8, 1e-9);
  before = floorX();
  frames(1);
  EXPECT_NEAR((floorX() - before) / first, 0.8, 0.05);
  double mid = floorX();
  script("down 2 900 700");
  EXPECT_EQ(game_->pan().speed, 0);
  frames(5);
  EXPECT_EQ(floorX(), mid);
  script("up 2 900 700");
  frames(30);
  EXPECT_FALSE(game_->pan().running());
}

TEST_F(GameAppTest, OnlyOneFingerPansAtATime) {
  startWorld();
  script("down 1 1500 700");
  script("down 2 500 700");
  script("move 2 400 700");
  EXPECT_EQ(floorX(), 0);
  script("move 1 1450 700");
  EXPECT_EQ(floorX(), -50);
  script("up 2 400 700");
  EXPECT_TRUE(game_->pan().isSliding());
  script("up 1 1450 700");
  EXPECT_FALSE(game_->pan().isSliding());
}

TEST_F(GameAppTest, TheTrayLiftsTheSceneAndClosesWhenIdle) {
  startWorld();
  openTray();
  EXPECT_EQ(game_->view->y(), -113);
  EXPECT_EQ(game_->storeLayer->y(), -113);
  EXPECT_TRUE(game_->idleCheckRunning());
  waitMs(9000);
  EXPECT_TRUE(tray()->isOpen());
  waitMs(1500);
  EXPECT_FALSE(game_->idleCheckRunning());
  waitMs(500);
  EXPECT_FALSE(tray()->isOpen());
  EXPECT_EQ(game_->view->y(), 0);
  // Opening while already lifted lifts nothing and starts the idle check at once.
  openTray();
  EXPECT_EQ(game_->view->y(), -113);
  app::ExEvent again(PersonPanel::PANEL_MOVE, app::makePayload({{PersonPanel::MOVE_KEY, -1}}));
  tray()->dispatchEvent(again);
  frames(1);
  EXPECT_EQ(game_->view->y(), -113);
  EXPECT_TRUE(game_->idleCheckRunning());
}

TEST_F(GameAppTest, ACharacterLetGoLowOverTheOpenTrayGoesBack) {
  startWorld();
  openTray();
  auto p = person(7);
  Point onTorso = p->localToGlobal({0, -50});
  script("down 1 " + at(onTorso));
  script("move 1 " + at(onTorso + Point{0, -60}));
  ASSERT_EQ(p->parent(), game_->dragLayer.get());
  EXPECT_EQ(p->status(), Person::TALK);
  script("move 1 " + at(onTorso + Point{300, -400}));
  script("up 1 " + at(onTorso + Point{300, -400}));
  EXPECT_EQ(p->parent(), &ground());  // too high: the scene took it
  waitMs(1000);
  size_t inRow = tray()->persons().size();
  Point again = p->localToGlobal({0, -50});
  script("down 2 " + at(again));
  script("move 2 " + at(onTorso + Point{10, 0}));
  script("up 2 " + at(onTorso + Point{10, 0}));
  EXPECT_EQ(p->parent(), tray()->personList());
  EXPECT_EQ(tray()->persons().size(), inRow + 1);
}

TEST_F(GameAppTest, FoodBroughtToAMouthIsEatenDuringTheMoveAndComesBack) {
  startWorld();
  openTray();
  auto food = lying<SpyFood>({900, 700});
  Point home{food->x(), food->y()};
  auto p = person(3);
  script("down 1 " + centre(*food));
  Point mouth = p->localToGlobal(p->mouthPoint());
  // The food's centre is 30 above its origin; the finger holds it where it took it.
  script("move 1 " + at(mouth + Point{0, 0}));
  EXPECT_TRUE(game_->dragedArr().empty());
  EXPECT_EQ(food->count("DragStop"), 0);
  EXPECT_EQ(food->count("Handled"), 0);
  EXPECT_FALSE(food->visible());
  EXPECT_EQ(p->status(), Person::EAT);
  script("up 1 " + at(mouth));
  EXPECT_EQ(food->count("Handled"), 0);
  waitMs(1100);
  EXPECT_TRUE(food->visible());
  EXPECT_EQ(food->parent(), &ground());
  waitMs(1000);
  EXPECT_NEAR(food->x(), home.x, 1e-6);
  EXPECT_NEAR(food->y(), home.y, 1e-6);
}

TEST_F(GameAppTest, ACodeDropIsResolvedByTheSceneNeverByTheTray) {
  startWorld();
  openTray();
  auto p = person(9);
  Point s = p->localToGlobal({0, 0});
  game_->addChild(p);
  Point local = game_->globalToLocal(s);
  p->setX(local.x), p->setY(local.y);
  p->moveByAndRelease({0, 0}, nullptr);
  EXPECT_EQ(p->parent(), &ground());
  EXPECT_EQ(p->status(), Person::NORMAL);
}

TEST_F(GameAppTest, ReleasingEveryDragEndsThemAll) {
  startWorld();
  auto a = lying({500, 900}), b = lying({1300, 900});
  script("down 1 " + centre(*a));
  script("down 2 " + centre(*b));
  game_->releaseAllDrag();
  EXPECT_TRUE(game_->dragedArr().empty());
  EXPECT_EQ(a->count("Handled"), 1);
  EXPECT_EQ(b->count("Handled"), 1);
  EXPECT_EQ(a->parent(), &ground());
  script("move 1 100 900");
  waitMs(300);
  EXPECT_EQ(floorX(), 0);
}

TEST_F(GameAppTest, TheStageGoingWithFingersDownLetsThemGoAndForgetsTheStage) {
  startWorld();
  openTray();
  auto a = lying({500, 500});
  script("down 1 " + centre(*a));
  script("down 2 1500 450");
  script("down 3 " + centre(*person(1)));
  ASSERT_EQ(game_->dragedArr().size(), 1u);
  ASSERT_TRUE(game_->pan().isSliding());
  dropStage();
  EXPECT_TRUE(game_->dragedArr().empty());
  EXPECT_EQ(a->count("Handled"), 1);
  EXPECT_FALSE(game_->pan().isSliding());
  // Neither the view nor the tray reaches for the stage that has gone.
  platform::Single<GameApp>::reset();
  platform::Single<PersonPanel>::reset();
}

TEST_F(GameAppTest, ShowsASmokePuffWhereAsked) {
  startWorld();
  auto data = app::makePayload();
  data->setPoint("pt", {700, 400});
  app::ExEvent smoke("ShowSmoke", data, true);
  game_->floor()->dispatchEvent(smoke);
  ASSERT_EQ(game_->effectLayer->numChildren(), 1);
  auto* puff = game_->effectLayer->getChildAt(0);
  EXPECT_NEAR(puff->localToGlobal({0, 0}).x, 700, 1e-6);
  EXPECT_EQ(puff->scaleX(), 0.65);
  // The telescope's request opens its view on top of the world view.
  app::ExEvent look("WangYuanJing", app::makePayload(), true);
  game_->floor()->dispatchEvent(look);
  ASSERT_NE(game_->telescope(), nullptr);
  EXPECT_TRUE(game_->telescope()->visible());
  EXPECT_EQ(game_->getChildAt(game_->numChildren() - 1), game_->telescope());
}

TEST_F(GameAppTest, AResizeKeepsTheScrollUntilTheNextScroll) {
  startWorld();
  game_->moveFloors(-100000);
  double x = floorX();
  EXPECT_EQ(x, 1920 - 19500);
  // Wider: the far end is now further right than the scene stands.
  stage_->resize(2560, 1080);
  app::ScreenSolution::getInstance()->update(2560, 1080);
  EXPECT_EQ(game_->screenWidth, 2560);
  EXPECT_EQ(game_->minX, 2560 - 19500);
  EXPECT_EQ(floorX(), x);
  game_->moveFloors(0);
  EXPECT_EQ(floorX(), 2560 - 19500);
}

TEST_F(GameAppTest, AScreenWiderThanTheSceneKeepsItsLeftEdge) {
  fresh();
  makeStage(20000, 1080);
  startWorld();
  EXPECT_GT(game_->minX, 0);
  game_->moveFloors(-500);
  EXPECT_EQ(floorX(), 0);
  game_->moveFloors(800);
  EXPECT_EQ(floorX(), 0);
}
