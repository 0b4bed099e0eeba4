// The pirate ship: the cannon and the ghost captain, the telescope stand and the view through
// the telescope, the food desk and its plates, the treasure box, the hatch, the steering wheel,
// the parrot and the treasure map.
#include "world/seabed/SeaTest.h"

#include <set>

#include "engine/vo/SortChildren.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/timeline/Symbol.h"
#include "platform/timeline/SymbolLibrary.h"
#include "world/haidaochuan/Canon.h"
#include "world/haidaochuan/FoodDesk.h"
#include "world/haidaochuan/ShipProps.h"
#include "world/haidaochuan/Telescope.h"
#include "world/outdoor/Fruit.h"

using app::rewards::CaiDanController;
using platform::Point;
using namespace world::haidaochuan;

namespace {
class ShipServices : public RecordedServices {
 public:
  void showHouseAd() override { calls.push_back("houseAd"); }
};
}  // namespace

class ShipTest : public SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    startPlaces();
    services_ = std::make_shared<ShipServices>();
    app::Subsystems::setOnline(services_);
    enter("haidaochuan");
  }
  // Lays a thing down at a point of the ship's fixtures and lets the ship resolve the drop.
  void dropAt(const std::shared_ptr<platform::DisplayObject>& o, Point at, platform::DisplayObjectContainer* in = nullptr) {
    auto& c = in ? *in : inside();
    o->setX(at.x), o->setY(at.y);
    c.addChild(o);
    auto r = std::make_shared<engine::vo::TouchedPointItem>(o);
    store()->handleDrop(*r, nullptr);
  }
  WangYuanJingContent* view() { return dynamic_cast<WangYuanJingContent*>(game_->telescope()); }
  int viewFrame() { return view()->content()->currentFrame(); }
};

TEST_F(ShipTest, FiveFruitsFireInOneSeriesAndTheFifthCallsTheGhost) {
  auto* canon = find<Canon>("canon");
  auto* ghost = find<GhostCaptain>("ghost");
  ASSERT_TRUE(canon && ghost);
  EXPECT_FALSE(ghost->visible());
  centreOn(canon->x());
  std::vector<std::shared_ptr<world::outdoor::Fruit>> fruits;
  std::vector<Point> homes;
  for (int i = 1; i <= 5; ++i) {
    auto* f = find<world::outdoor::Fruit>("fruit" + std::to_string(i));
    ASSERT_NE(f, nullptr);
    fruits.push_back(std::static_pointer_cast<world::outdoor::Fruit>(f->self()));
    homes.push_back({f->x(), f->y()});
  }
  // Carried by hand into the cannon's mouth, one after another.
  for (auto& f : fruits) {
    Point from = centre(*f);
    down(1, from);
    frames(1);
    Point grip = f->globalToLocal(from);
    carry(1, from, stageAt(*canon, {-40 + grip.x, -40 + grip.y}));
  }
  EXPECT_EQ(canon->count, 0);
  std::vector<int> framesSeen;
  std::vector<world::outdoor::Fruit*> inShot;
  for (int i = 0; i < 24 * 8; ++i) {
    frames(1);
    if (framesSeen.empty() || framesSeen.back() != canon->currentFrame()) framesSeen.push_back(canon->currentFrame());
    if (auto* cur = dynamic_cast<world::outdoor::Fruit*>(canon->currentFruit.get()))
      if (cur->parent() && cur->parent()->name == "shot" && (inShot.empty() || inShot.back() != cur)) inShot.push_back(cur);
  }
  // One loading, one series of five shots, one cooling.
  EXPECT_EQ(framesSeen, (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(canon->count, 5);
  EXPECT_EQ(soundCount("FX_CANON"), 5);
  // Each shot carried the fruit fired in it, in the order they went in.
  ASSERT_EQ(inShot.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(inShot[i], fruits[i].get());
  EXPECT_TRUE(ghost->visible());
  EXPECT_TRUE(eggGot(CaiDanController::CAI_DAN_GHOST));
  EXPECT_EQ(soundCount("FX_GHOST_CAP"), 1);
  bool smoke = false;
  for (auto& k : game_->effectLayer->children()) smoke |= k->qualifiedName() == engine::GameApp::SMOKE;
  EXPECT_TRUE(smoke);
  waitMs(1500);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(fruits[i]->visible());
    EXPECT_EQ(fruits[i]->parent(), &inside());
    EXPECT_NEAR(fruits[i]->x(), homes[i].x, 1e-6);
  }
}

TEST_F(ShipTest, TheCannonTakesOnlyFruitInsideItsMouth) {
  auto* canon = find<Canon>("canon");
  struct Case {
    const char* cls;
    Point at;  // origin in the cannon's space
    bool taken;
  } cases[] = {{"ui.shiwai::Lemon", {-40, 0}, true},
               {"ui.shiwai::Lemon", {150, 0}, false},   // reaches right of 160
               {"ui.shiwai::Lemon", {-40, 140}, false}, // below the mouth
               {"ui.shiwai::Watermelon", {-40, 0}, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + at(c.at));
    auto f = platform::ClassRegistry::instance().create(c.cls);
    ASSERT_TRUE(f);
    dropAt(f, inside().globalToLocal(stageAt(*canon, c.at)));
    EXPECT_EQ(f->parent() == nullptr, c.taken);
  }
  EXPECT_EQ(canon->queue.size(), 1u);
}

TEST_F(ShipTest, TheStandShowsADancerForTwoCharacters) {
  auto* stand = find<WangYuanJingC>("stand");
  ASSERT_NE(stand, nullptr);
  struct Case {
    int skin;
    double y;       // dropped at, in the stand's space
    double restY;
    int view;       // 0: nothing sent
  } cases[] = {{3, 100, 197, 0}, {1, 100, 197, 5}, {11, 230, 230, 4}};
  for (auto& c : cases) {
    SCOPED_TRACE("skin " + std::to_string(c.skin));
    auto p = person(c.skin);
    dropAt(p, {60, c.y}, stand);
    EXPECT_EQ(p->parent(), stand->standers());
    waitMs(1000);
    EXPECT_NEAR(p->y(), c.restY, 1e-6);
    if (!c.view) {
      EXPECT_EQ(game_->telescope(), nullptr);
      EXPECT_FALSE(eggGot(CaiDanController::CAI_DAN_R_E_DANCE));
      continue;
    }
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->visible());
    EXPECT_EQ(viewFrame(), c.view);
    EXPECT_TRUE(eggGot(CaiDanController::CAI_DAN_R_E_DANCE));
    tapAt({960, 540});
    EXPECT_FALSE(view()->visible());
  }
  EXPECT_EQ(soundCount("FX_DANCER_ELEPHANT"), 1);
  EXPECT_EQ(soundCount("FX_DANCER_RABBIT"), 1);
}

// The dancer that the stand shows is the animal standing on it: drawn in that character's colour.
TEST_F(ShipTest, TheDancerIsTheAnimalOnTheStand) {
  auto& lib = platform::SymbolLibrary::instance();
  auto torso = lib.symbol("PersonTorso");
  ASSERT_TRUE(torso);
  struct Case {
    int skin, view;
  } cases[] = {{1, WangYuanJingContent::ELEPHANT_VIEW}, {11, WangYuanJingContent::RABBIT_VIEW}};
  for (auto& c : cases) {
    SCOPED_TRACE("skin " + std::to_string(c.skin));
    auto body = lib.symbol("ui.haidaochuan::DancerBody" + std::to_string(c.view));
    ASSERT_TRUE(body);
    uint32_t colour = body->artAt(1, 1)->items().front().fill;
    std::set<uint32_t> fills;
    for (auto& item : torso->artAt(c.skin, 1)->items())
      if (item.filled) fills.insert(item.fill);
    EXPECT_TRUE(fills.count(colour)) << std::hex << colour;
  }
}

TEST_F(ShipTest, TheTelescopeTurnsThroughItsSightsAndADancerNeverComesBackOnAPlainLook) {
  auto* scope = find<WangYuanJing>("wangYuanJing");
  ASSERT_NE(scope, nullptr);
  centreOn(scope->x());
  waitMs(1000);
  auto look = [&] {
    tapOn(*scope);
    EXPECT_TRUE(view() && view()->visible());
    EXPECT_EQ(game_->getChildAt(game_->numChildren() - 1), game_->telescope());
    int f = viewFrame();
    tapAt({960, 540});
    EXPECT_FALSE(view()->visible());
    return f;
  };
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(look());
  // A dancer's view, then plain looks again: the rotation goes on where it was.
  request("WangYuanJing", {{"id", 4}}, nullptr, game_->curStore());
  EXPECT_EQ(viewFrame(), 4);
  tapAt({960, 540});
  seen.push_back(look());
  seen.push_back(look());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  // The back button hides while the view is up and comes back with the press that closes it.
  int hides = int(std::count(services_->calls.begin(), services_->calls.end(), "hideBack"));
  int shows = int(std::count(services_->calls.begin(), services_->calls.end(), "showBack"));
  EXPECT_EQ(hides, 7);
  EXPECT_EQ(shows, 7 + 1);  // seven looks closed, and the way in
}

TEST_F(ShipTest, TheDeskAndItsPlatesHoldWhatIsPutOnThem) {
  auto* desk = find<FoodDesk>("desk");
  ASSERT_NE(desk, nullptr);
  auto* plate1 = find<Plante>("plante1");
  auto* plate2 = find<Plante>("plante2");
  // The set-up puts the meat and the bread on their plates without moving them on the screen.
  EXPECT_EQ(find("meat")->parent(), plate1->items());
  EXPECT_EQ(find("bread")->parent(), plate2->items());
  // A drop over a plate standing on the desk is the desk's.
  auto a = std::make_shared<Spy>();
  dropAt(a, inside().globalToLocal(stageAt(*plate1, {0, 10})));
  EXPECT_EQ(a->parent(), desk->container());
  // Low on the desk: moved up so that its bottom is at 108.
  auto b = std::make_shared<Spy>();
  dropAt(b, inside().globalToLocal(stageAt(*desk->container(), {0, 130})));
  EXPECT_EQ(b->parent(), desk->container());
  waitMs(500);
  EXPECT_NEAR(b->getValidRect(desk->container()).bottom(), 108, 1e-6);
  // A plate carried to the floor takes things: small ones centred, tall ones standing on it.
  auto plate = std::static_pointer_cast<Plante>(plate2->self());
  dropAt(plate, {1500, 1000});
  waitMs(1500);
  struct Case {
    double h;
    double bottom, centreY;
  } cases[] = {{60, 30, 0}, {160, 56, -24}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.h);
    auto o = std::make_shared<engine::base::InteractiveObj>();
    o->graphics.beginFill(0x3366aa);
    o->graphics.drawRect(-20, -c.h, 40, c.h);
    o->graphics.endFill();
    dropAt(o, inside().globalToLocal(stageAt(*plate, {10, 5})));
    ASSERT_EQ(o->parent(), plate->items());
    waitMs(500);
    auto r = o->getValidRect(plate.get());
    EXPECT_NEAR(r.x + r.width / 2, 0, 1e-6);
    EXPECT_NEAR(r.bottom(), c.bottom, 1e-6);
  }
  // A character is never the desk's or a plate's.
  auto p = person(4);
  dropAt(p, inside().globalToLocal(stageAt(*desk->container(), {0, 60})));
  EXPECT_NE(p->parent(), desk->container());
}

class ShipBoxTest : public ShipTest {
 protected:
  void SetUp() override {
    ShipTest::SetUp();
    box = find<ShipTreasureBox>("box");
    ASSERT_NE(box, nullptr);
    centreOn(box->x());
    waitMs(1000);
  }
  platform::MovieClip* pic() { return find<platform::MovieClip>("c", box); }
  int open() {
    tapOn(*box);
    waitMs(800);
    EXPECT_EQ(box->currentFrame(), 2);
    return pic()->currentFrame();
  }
  void close() {
    tapAt(stageAt(*box, {-80, -20}));
    waitMs(800);
    EXPECT_EQ(box->currentFrame(), 1);
  }
  ShipTreasureBox* box = nullptr;
};

TEST_F(ShipBoxTest, UntakenTreasuresShowInTurn) {
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(open());
    close();
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(soundCount("FX_BOX_OPEN"), 4);
}

TEST_F(ShipBoxTest, TreasuresTakenAsSoonAsShownComeOutOnceEach) {
  std::vector<std::string> got;
  for (int i = 0; i < 4; ++i) {
    open();
    size_t before = game_->dragedArr().size();
    if (pic()->currentFrame() != ShipTreasureBox::EMPTY) {
      Point from = centre(*pic());
      down(1, from);
      frames(1);
      EXPECT_EQ(game_->dragedArr().size(), before + 1);
      got.push_back(game_->dragedArr().back()->view->qualifiedName());
      carry(1, from, stageAt(*box, {-400, 0}));
      EXPECT_EQ(pic()->currentFrame(), ShipTreasureBox::EMPTY);
    } else {
      // A press on the empty picture is the closing tap's.
      tapOn(*pic());
      waitMs(800);
      EXPECT_EQ(box->currentFrame(), 1);
      EXPECT_EQ(game_->dragedArr().size(), 0u);
      continue;
    }
    waitMs(500);
    close();
  }
  EXPECT_EQ(got, (std::vector<std::string>{"ui.haidaochuan::Treasure1", PirateSuit::CLASS_NAME,
                                          "ui.haidaochuan::Treasure2"}));
}

TEST_F(ShipTest, HatchWheelParrotAndMapAnswerTaps) {
  auto* hatch = find<FloorEntrance>("hatch");
  centreOn(700);
  waitMs(1000);
  auto flatKey = [&] { return engine::vo::SortChildren::key(inside(), *hatch); };
  double shutKey = flatKey();
  tapOn(*hatch);
  waitMs(1000);
  EXPECT_EQ(hatch->currentFrame(), FloorEntrance::OPEN);
  EXPECT_GT(flatKey(), shutKey);  // its full height from frame 10 on
  tapOn(*hatch);
  waitMs(1000);
  EXPECT_EQ(hatch->currentFrame(), 1);
  EXPECT_NEAR(flatKey(), shutKey, 1e-6);
  EXPECT_EQ(soundCount("FX_IRON_DOOR"), 2);

  auto* parrot = find<Parrot>("parrot");
  tapOn(*parrot);
  EXPECT_EQ(parrot->currentFrame(), 2);
  tapOn(*parrot);
  waitMs(1500);
  EXPECT_EQ(parrot->currentFrame(), 1);
  EXPECT_EQ(soundCount("FX_PARROT"), 1);

  auto* duo = find<Duo>("duo");
  centreOn(duo->x());
  waitMs(1000);
  tapOn(*duo);
  frames(2);
  EXPECT_TRUE(duo->isPlaying());
  waitMs(1500);
  EXPECT_FALSE(duo->isPlaying());
  EXPECT_EQ(duo->currentFrame(), 1);
  EXPECT_EQ(soundCount("FX_CHUAN_DUO"), 1);

  auto* map = find<CangBaoTu>("map");
  centreOn(map->x());
  waitMs(1000);
  tapOn(*map);
  EXPECT_EQ(std::count(services_->calls.begin(), services_->calls.end(), "houseAd"), 1);
}
