// The magic-stone quest: the five hiding places, the wheel's sockets and the ship's reveal.
#include "world/seabed/SeaTest.h"

#include <algorithm>

#include "engine/base/Store.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Stage.h"
#include "platform/render/Renderer.h"
#include "world/haidi/FloatContainer.h"
#include "world/quest/HidingPlace.h"
#include "world/quest/MagicStone.h"
#include "world/quest/TreasureLunPan.h"

using platform::Point;
using world::quest::MagicStone;
using world::quest::TreasureLunPan;

class QuestTest : public SeaTest {
 protected:
  std::shared_ptr<MagicStone> stone(int n) {
    return platform::ClassRegistry::instance().create<MagicStone>("ui.stone::MagicStone" + std::to_string(n));
  }
  TreasureLunPan* wheel() { return find<TreasureLunPan>("wheel"); }
  // Lays a stone down on the seabed at an offset from a socket and lets the seabed resolve it.
  std::shared_ptr<MagicStone> dropNear(int n, int socketOf, Point d) {
    auto s = stone(n);
    auto* w = wheel();
    auto* sock = w->socket(socketOf);
    Point at = inside().globalToLocal(w->ani()->localToGlobal({sock->x() + d.x, sock->y() + d.y}));
    s->setX(at.x), s->setY(at.y);
    inside().addChild(s);
    auto r = std::make_shared<engine::vo::TouchedPointItem>(s);
    store()->handleDrop(*r, nullptr);
    return s;
  }
  void setAllFive() {
    for (int n = 1; n <= 5; ++n) dropNear(n, n, {0, 0});
  }
  // The whole wheel animation and the fade that follows it.
  void waitForReveal() { waitMs(197 * 1000.0 / 24 + 600 + FULL_FADE_MS); }
};

TEST_F(QuestTest, TheWheelTakesAStoneOnlyCloseToItsOwnSocket) {
  startPlaces();
  enter("haidi");
  ASSERT_NE(wheel(), nullptr);
  struct Case {
    int stone, socket;
    Point d;
    bool taken;
  } cases[] = {{1, 1, {0, 0}, true},    {2, 2, {30, 30}, true}, {3, 3, {50, 0}, false},
               {4, 4, {0, -49}, true},  {5, 1, {0, 0}, false},  {3, 2, {0, 0}, false}};
  int count = 0;
  for (auto& c : cases) {
    SCOPED_TRACE("stone " + std::to_string(c.stone) + " at socket " + std::to_string(c.socket));
    auto s = dropNear(c.stone, c.socket, c.d);
    frames(1);
    if (c.taken) ++count;
    EXPECT_EQ(s->parent() == nullptr, c.taken);
    EXPECT_EQ(wheel()->socket(c.stone)->visible(), c.taken);
    EXPECT_EQ(wheel()->count, count);
    if (!c.taken) {
      EXPECT_TRUE(dynamic_cast<world::haidi::FloatContainer*>(s->parent()));
      EXPECT_TRUE(s->isFloating);
    }
  }
  EXPECT_EQ(soundCount("FX_DIAMOND_RIGHT"), count);
}

TEST_F(QuestTest, ALooseStoneStaysWhereItWasLeft) {
  startPlaces();
  enter("haidi");
  auto s = dropNear(3, 3, {120, 0});
  waitMs(2000);
  auto* holder = s->parent();
  Point rest = s->sourcePt;
  leave();
  enter("kejiguan");
  leave();
  enter("haidi");
  waitMs(3000);
  EXPECT_EQ(s->parent(), holder);
  EXPECT_NEAR(s->sourcePt.x, rest.x, 1e-6);
  EXPECT_NEAR(s->sourcePt.y, rest.y, 1e-6);
  EXPECT_NEAR(s->y(), rest.y, 20);
}

TEST_F(QuestTest, TheFifthStoneRevealsTheShipForGoodAndTheRevealSurvivesARestart) {
  startPlaces();
  enter("haidi");
  setAllFive();
  EXPECT_FALSE(stage().mouseChildren);
  // Sockets take nothing once the wheel is full, in the same frame or while it turns.
  EXPECT_NE(dropNear(1, 1, {0, 0})->parent(), nullptr);
  frames(1);
  EXPECT_GT(wheel()->ani()->currentFrame(), 1);
  EXPECT_NE(dropNear(2, 2, {0, 0})->parent(), nullptr);
  waitForReveal();
  EXPECT_TRUE(app::GameData::isBoatUnlocked);
  EXPECT_EQ(game_->curStore(), nullptr);
  EXPECT_TRUE(stage().mouseChildren);
  EXPECT_NEAR(game_->floorVo().x(), game_->screenWidth / 2 - engine::GameApp::BOAT_X, 1e-6);

  // A new run reads the flag back from the saved file.
  dropStage();
  fresh();
  app::GameData::init();
  EXPECT_TRUE(app::GameData::isBoatUnlocked);
}

TEST_F(QuestTest, CompletingTheWheelAgainAfterTheRevealKeepsTheChildOnTheSeabed) {
  app::GameData::isBoatUnlocked = true;
  startPlaces();
  enter("haidi");
  setAllFive();
  EXPECT_TRUE(stage().mouseChildren);
  waitForReveal();
  EXPECT_EQ(wheel()->ani()->currentFrame(), TreasureLunPan::REVEAL_FRAME);
  EXPECT_NE(game_->curStore(), nullptr);
  EXPECT_TRUE(stage().mouseChildren);
}

TEST_F(QuestTest, TheWheelAtRestShowsItsHubAndItsStonesNotAWhiteDisc) {
  app::GameData::isBoatUnlocked = true;
  startPlaces();
  enter("haidi");
  setAllFive();
  waitForReveal();
  auto* ani = wheel()->ani();
  ASSERT_EQ(ani->currentFrame(), TreasureLunPan::REVEAL_FRAME);
  // The wheel's centre at the picture's top-left corner: its hub and the lower right socket's stone.
  platform::Renderer r(200, 200);
  r.render(*ani);
  auto* s3 = wheel()->socket(3);
  struct Spot {
    const char* what;
    int x, y;
  } spots[] = {{"hub", 20, 20}, {"stone 3", int(s3->x()), int(s3->y()) + 18}};
  for (auto& s : spots) {
    uint32_t px = r.pixel(s.x, s.y);
    int lightest = std::min({(px >> 16) & 255, (px >> 8) & 255, px & 255});
    EXPECT_LT(lightest, 200) << s.what << " is white: " << std::hex << px;
  }
}

TEST_F(QuestTest, EachHidingPlaceGivesItsStoneToTheFinger) {
  struct Case {
    const char* place;  // "" outdoors
    const char* name;
    int stone;
    bool hides;
  } cases[] = {{"biaoyanguan", "baoZang1", 1, true}, {"", "baoZang1", 2, true}, {"", "baoZang2", 3, true},
               {"haidi", "baoZang1", 4, false},     {"shangdian", "baoZang1", 5, true}};
  startPlaces();
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + c.name);
    if (*c.place) enter(c.place);
    auto* place = find<world::quest::HidingPlace>(c.name);
    ASSERT_NE(place, nullptr);
    auto* s = find<MagicStone>("stone" + std::to_string(c.stone), place);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stoneType, c.stone);
    if (*c.place) centreOn(place->x());
    else game_->moveFloors(game_->screenWidth / 2 - place->x() - game_->floorVo().x());
    frames(1);
    auto keep = s->self();
    Point p = centre(*s);
    // A second finger on the place, away from its stone.
    auto pb = place->getBounds(nullptr);
    Point p2{pb.x + 8, pb.bottom() - 8};
    // The press on the place is its own: it starts no pan.
    down(1, p);
    frames(1);
    EXPECT_FALSE(game_->pan().isSliding());
    down(2, p2);
    frames(1);
    EXPECT_EQ(s->parent(), game_->dragLayer.get());
    EXPECT_EQ(game_->dragedArr().size(), 1u);
    EXPECT_EQ(place->visible(), !c.hides);
    if (!c.hides) {
      EXPECT_FALSE(place->getChildByName("ani")->visible());
    }
    up(2, p2);
    up(1, p);
    frames(1);
    EXPECT_FALSE(place->isFull());
    if (c.hides) {
      if (*c.place) leave();
      continue;
    }
    // The emptied seabed place lets the next press through to the scene: it pans.
    waitMs(1500);
    double sceneX = game_->curStore() ? game_->curStore()->x() : game_->floorVo().x();
    down(3, p2);
    move(3, {p2.x + 150, p2.y});
    up(3, {p2.x + 150, p2.y});
    frames(1);
    EXPECT_NE(game_->curStore() ? game_->curStore()->x() : game_->floorVo().x(), sceneX);
    if (*c.place) leave();
  }
}
