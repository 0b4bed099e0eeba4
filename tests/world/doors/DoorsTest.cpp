// The door machines and the seabed tap zones: taps open and enter, open doors take characters
// in their zone, a door closes 5000 ms after it opened, the 30-unit tap limit, and the seabed
// zones enter but never take characters.
#include "world/doors/BeachTest.h"

#include "world/outdoor/Doors.h"

using platform::Point;
using world::outdoor::DoorMachine;

namespace {
struct DoorCase {
  const char* name;
  const char* store;
  double minX, maxX, maxY;
};
const DoorCase DOORS[] = {{"haiYangGuanDoor", "biaoyanguan", -145, 75, 130},
                          {"keJiGuanDoor", "kejiguan", -150, 150, 220},
                          {"shoppingStoreDoor", "shangdian", -100, 100, 200}};
}  // namespace

class DoorsTest : public BeachTest {
 protected:
  DoorMachine* door(const DoorCase& c) {
    auto* d = fixture<DoorMachine>(c.name);
    if (d) showOnScreen(*d);
    return d;
  }
  void tapDoor(DoorMachine& d, int finger = 1) { script("tap " + on(d, {0, -100}) + " " + std::to_string(finger)); }
  int enters() const {
    return int(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.type == "EnterStore"; }));
  }
};

TEST_F(DoorsTest, FirstTapOpensWithItsSoundSecondEntersItsPlace) {
  for (auto& c : DOORS) {
    SCOPED_TRACE(c.name);
    requests.clear();
    auto* d = door(c);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->currentFrame(), DoorMachine::CLOSED);
    int sounds = soundCount("FX_DOOR");
    tapDoor(*d);
    EXPECT_EQ(d->currentFrame(), DoorMachine::OPEN);
    EXPECT_EQ(soundCount("FX_DOOR"), sounds + 1);
    EXPECT_TRUE(requests.empty());
    tapDoor(*d);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, "EnterStore");
    EXPECT_EQ(requests[0].store, c.store);
    EXPECT_EQ(soundCount("FX_DOOR"), sounds + 1);
    // Into the place and out again, so that the next door starts outdoors.
    waitMs(1400);
    game_->back2Hall();
    waitMs(1400);
  }
}

TEST_F(DoorsTest, ClosesFiveSecondsAfterOpeningWhateverTheTapsMeanwhile) {
  auto* d = door(DOORS[0]);
  ASSERT_TRUE(d);
  tapDoor(*d);
  waitMs(4000);
  EXPECT_TRUE(d->isOpen());
  EXPECT_EQ(requests.size(), 0u);
  // Taps on the open door enter but do not extend the time.
  game_->storeInfos.clear();  // no place to go: the request stays a request
  tapDoor(*d);
  EXPECT_EQ(enters(), 1);
  waitMs(1100);
  EXPECT_FALSE(d->isOpen());
  EXPECT_GE(d->times, DoorMachine::OPEN_MS);
  // Closed again: the next tap opens it again rather than entering.
  tapDoor(*d);
  EXPECT_TRUE(d->isOpen());
  EXPECT_EQ(enters(), 1);
}

TEST_F(DoorsTest, ATapIsTheSameFingerWithinThirtyUnitsAndAnyLength) {
  auto* d = door(DOORS[1]);
  ASSERT_TRUE(d);
  Point p = d->localToGlobal({0, -150});
  auto pt = [](Point q) { return WorldTest::at(q); };
  // 30 units away: no tap.
  script("down 1 " + pt(p) + "\nup 1 " + pt({p.x + 30, p.y}));
  EXPECT_FALSE(d->isOpen());
  // 29 units away, held for ten seconds: a tap.
  script("down 1 " + pt(p) + "\nwait 10000\nup 1 " + pt({p.x + 29, p.y}));
  EXPECT_TRUE(d->isOpen());
  waitMs(5100);
  // Another finger's release leaves the press alone; the pressing finger's release then taps.
  script("down 1 " + pt(p) + "\ndown 2 " + pt({p.x - 600, p.y}) + "\nup 2 " + pt(p));
  EXPECT_FALSE(d->isOpen());
  script("up 1 " + pt(p));
  EXPECT_TRUE(d->isOpen());
}

TEST_F(DoorsTest, TheTapLimitIsInDesignUnitsOnASmallerScreen) {
  script("resize 960 540");
  app::ScreenSolution::getInstance()->update(960, 540);
  frames(2);
  ASSERT_DOUBLE_EQ(app::ScreenSolution::getInstance()->scale, 0.5);
  auto* d = door(DOORS[0]);
  ASSERT_TRUE(d);
  Point p = d->localToGlobal({0, -100});
  // 16 stage pixels are 32 design units: no tap; 14 are 28: a tap.
  script("down 1 " + at(p) + "\nup 1 " + at(Point{p.x + 16, p.y}));
  EXPECT_FALSE(d->isOpen());
  script("down 1 " + at(p) + "\nup 1 " + at(Point{p.x + 14, p.y}));
  EXPECT_TRUE(d->isOpen());
}

TEST_F(DoorsTest, AnOpenDoorTakesACharacterWhoseFeetAreInItsZone) {
  struct Spot {
    double dx, dy;
    bool taken;
  };
  for (auto& c : DOORS) {
    SCOPED_TRACE(c.name);
    auto* d = door(c);
    ASSERT_TRUE(d);
    const Spot spots[] = {{c.minX + 1, c.maxY - 1, true},  {c.maxX - 1, -400, true},  // high above is fine
                          {c.minX - 1, c.maxY - 1, false}, {c.maxX + 1, 0, false},
                          {0, c.maxY + 1, false}};
    for (auto& s : spots) {
      SCOPED_TRACE(testing::Message() << s.dx << "," << s.dy);
      requests.clear();
      if (!d->isOpen()) tapDoor(*d);
      auto who = loose(2);
      releaseAt(who, *d, {s.dx, s.dy});
      EXPECT_EQ(who->parent() == d, s.taken);
      if (s.taken) {
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].type, "PersonInDoor");
        EXPECT_EQ(requests[0].store, c.store);
        EXPECT_EQ(requests[0].person, who);
        waitMs(1400);
        game_->back2Hall();
        waitMs(1400);
      } else {
        EXPECT_TRUE(requests.empty());
      }
    }
  }
}

TEST_F(DoorsTest, AClosedDoorTakesNoCharacterAndNoDoorTakesThings) {
  auto* d = door(DOORS[2]);
  ASSERT_TRUE(d);
  auto who = loose(3);
  releaseAt(who, *d, {0, 100});
  EXPECT_NE(who->parent(), d);
  EXPECT_EQ(who->parent(), &ground());
  tapDoor(*d);
  auto ball = make("ui.shiwai::Watermelon");
  releaseAt(ball, *d, {0, 100});
  EXPECT_NE(ball->parent(), d);
  EXPECT_TRUE(requests.empty());
}

TEST_F(DoorsTest, SeabedZonesEnterTheSeabedOnATapAndNeverTakeCharacters) {
  const std::pair<const char*, Point> zones[] = {{"haiDiDoor", {0, 0}}, {"haiDiClick", {0, -30}}};
  for (auto& [name, inside] : zones) {
    SCOPED_TRACE(name);
    requests.clear();
    auto* z = fixture<platform::DisplayObjectContainer>(name);
    ASSERT_TRUE(z);
    showOnScreen(*z);
    Point mid = z->localToGlobal(inside);
    // A slide of 30 units is no tap; a tap is.
    script("down 1 " + at(mid) + "\nup 1 " + at(Point{mid.x, mid.y + 30}));
    EXPECT_TRUE(requests.empty());
    script("tap " + at(mid) + " 1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, "EnterStore");
    EXPECT_EQ(requests[0].store, "haidi");
    auto who = loose(5);
    releaseAt(who, *z, z->globalToLocal(mid));
    EXPECT_NE(who->parent(), z);
    EXPECT_EQ(requests.size(), 1u);
    waitMs(1400);
    game_->back2Hall();
    waitMs(1400);
  }
}


TEST_F(DoorsTest, NothingOnTheBeachCoversAnEntranceOrAnotherTapZone) {
  // Each tappable thing of the beach's left part, by a point well inside it.
  std::vector<std::pair<std::string, Point>> zones = {
      {"haiYangGuanDoor", {0, -100}}, {"keJiGuanDoor", {0, -100}}, {"shoppingStoreDoor", {0, -100}},
      {"haiDiDoor", {0, 0}},          {"haiDiClick", {0, -30}},    {"treasureMapButton", {0, -190}}};
  for (int i = 1; i <= 3; ++i) zones.push_back({"luDeng" + std::to_string(i), {0, -200}});
  for (int i = 1; i <= 7; ++i) zones.push_back({"yeZiShu" + std::to_string(i), {0, -60}});
  for (auto& [name, local] : zones) {
    SCOPED_TRACE(name);
    auto* z = fixture(name);
    ASSERT_TRUE(z);
    if (z->x() > 12000) continue;  // the sea's stretch is laid out by its own generator
    showOnScreen(*z);
    Point p = z->localToGlobal(local);
    const platform::DisplayObject* hit = stage_->hitTarget(p.x, p.y);
    while (hit && hit != z) hit = hit->parent();
    EXPECT_EQ(hit, z) << "at " << at(p);
  }
}
