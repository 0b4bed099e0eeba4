// The tray: its row, opening and closing, pulling characters out, scrolling and settling,
// putting characters back, and the snapshots of where everyone is.
#include "engine/world/CharacterTest.h"

#include "app/ExEvent.h"
#include "platform/core/PointerEvent.h"

using engine::HolderVo;
using engine::Person;
using engine::PersonPanel;
using platform::Point;

class PersonPanelTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    panel = PersonPanel::getInstance();
    panel->setX(1175);
    panel->addEventListener(PersonPanel::PANEL_MOVE, platform::EventListener::fn(nullptr, [this](platform::Event& e) {
                              auto* ex = dynamic_cast<app::ExEvent*>(&e);
                              moves.push_back(ex && ex->_data ? ex->_data->number(PersonPanel::MOVE_KEY) : 0);
                            }));
    world_->addChild(panel);
    frames(1);
  }
  void TearDown() override {
    panel.reset();
    CharacterTest::TearDown();
  }

  static std::string pt(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  Point centreOf(const platform::DisplayObject& o) const {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void open() {
    script("tap " + pt(centreOf(*panel->btn())));
    waitMs(500);
    ASSERT_TRUE(panel->isOpen());
  }
  void settleDown() {
    for (int i = 0; i < 200 && panel->hasPendingShifts(); ++i) frames(1);
  }
  std::vector<int> rowSkins() const {
    std::vector<int> out;
    for (auto& h : panel->persons()) out.push_back(h.view()->skin());
    return out;
  }
  // Slots follow each other without gaps and every character sits on its slot.
  void expectContiguous() const {
    auto& row = panel->persons();
    for (size_t i = 0; i < row.size(); ++i) {
      EXPECT_NEAR(row[i].view()->x(), row[i].targetX, 1e-6) << i;
      if (i) {
        EXPECT_NEAR(row[i].targetX - row[i].leftOffset, row[i - 1].targetX + row[i - 1].rightOffset, 1e-6) << i;
      }
    }
  }
  std::shared_ptr<PersonPanel> panel;
  std::vector<double> moves;
};

TEST_F(PersonPanelTest, MakesThirteenAndLaysTheStartRowOutCentred) {
  for (int id = 1; id <= 13; ++id) EXPECT_EQ(panel->getPerson(id)->skin(), id);
  EXPECT_EQ(panel->getPerson(0), nullptr);
  EXPECT_EQ(panel->getPerson(14), nullptr);
  EXPECT_EQ(rowSkins(), (std::vector<int>{2, 3, 5, 7, 11, 9, 10, 8, 12, 13}));
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(panel->y(), PersonPanel::HIDE_Y);
  EXPECT_TRUE(panel->personList()->visible());
  EXPECT_EQ(panel->personList()->x(), -1175);
  EXPECT_EQ(panel->screenWidth(), 1920);
  double total = 0;
  for (auto& h : panel->persons()) total += h.width();
  EXPECT_EQ(total, 2094);
  EXPECT_EQ(panel->personWidths(), 2094);
  EXPECT_NEAR(panel->leftEdge(), (1920 - 2094) / 2.0, 1e-9);
  expectContiguous();
  for (auto& h : panel->persons()) EXPECT_NEAR(h.view()->y(), PersonPanel::ROW_Y + h.view()->height(), 1e-9);
  // Characters that no fixture took join the row's end.
  panel->adoptStrays();
  frames(1);
  EXPECT_EQ(rowSkins(), (std::vector<int>{2, 3, 5, 7, 11, 9, 10, 8, 12, 13, 1, 4, 6}));
}

TEST_F(PersonPanelTest, OpensAndClosesWithItsButton) {
  open();
  EXPECT_EQ(panel->btn()->currentFrame(), 2);
  EXPECT_EQ(panel->y(), PersonPanel::SHOW_Y);
  EXPECT_EQ(moves, (std::vector<double>{-1}));
  for (auto& h : panel->persons()) EXPECT_EQ(h.view()->y(), PersonPanel::ROW_Y);
  EXPECT_EQ(soundCount("FX_OPEN_PANEL"), 1);
  script("tap " + pt(centreOf(*panel->btn())));
  EXPECT_EQ(moves, (std::vector<double>{-1, 1}));
  frames(2);
  EXPECT_TRUE(panel->isOpen());  // the frame changes when the motion ends
  waitMs(600);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(panel->y(), PersonPanel::HIDE_Y);
  for (auto& h : panel->persons()) EXPECT_NEAR(h.view()->y(), PersonPanel::ROW_Y + h.view()->height(), 1e-6);
  EXPECT_EQ(soundCount("FX_CLOSE_PANEL"), 1);
}

TEST_F(PersonPanelTest, PullsACharacterUpIntoADragAndClosesTheGap) {
  open();
  auto eleven = panel->getPerson(11);
  Point at = centreOf(*eleven);
  script("down -9999 " + pt(at));
  EXPECT_EQ(panel->records(), 1u);
  EXPECT_EQ(eleven->status(), Person::HAPPY);  // it heard "SELECTED"
  script("move -9999 " + pt(at + Point{20, -25}));
  EXPECT_TRUE(starts.empty());
  script("move -9999 " + pt(at + Point{25, -35}));  // vertical first, even diagonally
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]->view, eleven);
  EXPECT_EQ(starts[0]->touchedId, -9999);
  EXPECT_NEAR(starts[0]->curPoint.y, at.y - 35, 1e-6);
  EXPECT_EQ(eleven->status(), Person::TALK);
  EXPECT_EQ(panel->records(), 0u);
  EXPECT_EQ(rowSkins(), (std::vector<int>{2, 3, 5, 7, 9, 10, 8, 12, 13}));
  // The rest fits the screen now: it is re-centred by shifts.
  EXPECT_TRUE(panel->hasPendingShifts());
  EXPECT_EQ(panel->personWidths(), 2094 - 311);
  script("up -9999 " + pt(at + Point{25, -300}));
  settleDown();
  EXPECT_NEAR(panel->leftEdge(), (1920 - 1783) / 2.0, 1e-6);
  expectContiguous();
  frames(1);
  EXPECT_EQ(soundCount("FX_ANIMAL_11"), 1);
}

TEST_F(PersonPanelTest, ASidewaysMoveScrollsAndCanNoLongerPull) {
  open();
  auto three = panel->getPerson(3);
  Point at = centreOf(*three);
  double x0 = three->x();
  script("down -9999 " + pt(at));
  script("move -9999 " + pt(at + Point{40, 0}));
  EXPECT_TRUE(panel->sliding());
  script("move -9999 " + pt(at + Point{140, -200}));
  EXPECT_TRUE(starts.empty());
  // The first step to 40 only made the slide; the row's left edge then passes 0: 100 x 0.3.
  EXPECT_NEAR(three->x(), x0 + 30, 1e-6);
  script("up -9999 " + pt(at));
  EXPECT_FALSE(panel->sliding());
  EXPECT_EQ(three->status(), Person::NORMAL);  // it heard "RELEASED"
}

TEST_F(PersonPanelTest, SettlesAScrolledRowTwentyFromTheEdge) {
  open();
  // A press on the shelf beside the characters scrolls at once.
  Point shelf = panel->localToGlobal({-1100, 20});
  script("down -9999 " + pt(shelf));
  ASSERT_TRUE(panel->sliding());
  script("move -9999 " + pt(shelf + Point{110, 0}));
  // -87 + 110 > 0: at 0.3 of the finger, so the left edge is at -54; no settle within 20.
  EXPECT_NEAR(panel->leftEdge(), -87 + 33, 1e-6);
  script("move -9999 " + pt(shelf + Point{1110, 0}));
  EXPECT_NEAR(panel->leftEdge(), -54 + 300, 1e-6);
  script("up -9999 " + pt(shelf));
  EXPECT_TRUE(panel->hasPendingShifts());
  settleDown();
  EXPECT_NEAR(panel->leftEdge(), 20, 1e-6);
  expectContiguous();
  // A misalignment of at most 20 stays: 15 past the edge at 0.3 leaves the row 4.5 off.
  script("down -9999 " + pt(shelf));
  script("move -9999 " + pt(shelf + Point{15, 0}));
  script("up -9999 " + pt(shelf));
  EXPECT_FALSE(panel->hasPendingShifts());
  EXPECT_NEAR(panel->leftEdge(), 24.5, 1e-6);
}

TEST_F(PersonPanelTest, APressWhileTheRowSlidesIsTheScenes) {
  open();
  int passed = 0;
  world_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                           platform::EventListener::fn(nullptr, [&](platform::Event&) { ++passed; }));
  Point at = centreOf(*panel->getPerson(7));
  script("down -9999 " + pt(at));
  script("move -9999 " + pt(at + Point{0, -60}));
  script("up -9999 " + pt(at + Point{0, -60}));
  ASSERT_TRUE(panel->hasPendingShifts());
  EXPECT_EQ(passed, 0);
  Point shelf = panel->localToGlobal({-1100, 20});
  script("down -9999 " + pt(shelf));
  EXPECT_EQ(passed, 1);
  EXPECT_EQ(panel->records(), 0u);
  script("up -9999 " + pt(shelf));
}

TEST_F(PersonPanelTest, TakesCharactersBackOnlyWhenOpenAndLowEnough) {
  auto five = panel->getPerson(5);
  open();
  Point at = five->localToGlobal({0, -50});
  script("down -9999 " + pt(at));
  script("move -9999 " + pt(at + Point{0, -100}));
  script("up -9999 " + pt(at + Point{0, -100}));
  settleDown();
  // Carried off by the world view: into the world at some place over the tray.
  auto put = [&](double rowY, double rowX) {
    Point s = panel->personList()->localToGlobal({rowX, rowY});
    world_->addChild(five);
    Point local = world_->globalToLocal(s);
    five->setX(local.x), five->setY(local.y);
  };
  put(295, 800);  // more than 56 above the row line
  EXPECT_FALSE(panel->handlePerson(five));
  put(300, 800);
  ASSERT_TRUE(panel->handlePerson(five));
  EXPECT_EQ(five->parent(), panel->personList());
  EXPECT_EQ(five->y(), PersonPanel::ROW_Y);
  settleDown();
  // Its slot is the first whose target lay right of x 800.
  auto row = rowSkins();
  auto pos = std::find(row.begin(), row.end(), 5) - row.begin();
  EXPECT_GT(panel->persons()[size_t(pos)].targetX + 1, 0);
  for (size_t i = 0; i < size_t(pos); ++i) EXPECT_LT(panel->persons()[i].targetX, panel->persons()[size_t(pos)].targetX);
  EXPECT_EQ(panel->personWidths(), 2094);
  EXPECT_NEAR(panel->leftEdge(), -87, 1e-6);
  expectContiguous();
  // Closed, it refuses even a low one; forced, it takes it.
  panel->closePanel();
  waitMs(500);
  put(352, 800);
  EXPECT_FALSE(panel->handlePerson(five));
  panel->addPerson(five);
  EXPECT_EQ(five->parent(), panel->personList());
}

TEST_F(PersonPanelTest, AQuickPullAndDropLeavesTheRowCentred) {
  open();
  auto twelve = panel->getPerson(12);
  Point at = centreOf(*twelve);
  script("down -9999 " + pt(at));
  script("move -9999 " + pt(at + Point{0, -40}));
  ASSERT_EQ(starts.size(), 1u);
  frames(2);  // the gap is closing
  ASSERT_TRUE(panel->hasPendingShifts());
  // The world view carried it off; the finger comes up at once over the tray.
  Point s = twelve->localToGlobal({0, 0});
  world_->addChild(twelve);
  Point local = world_->globalToLocal(s);
  twelve->setX(local.x), twelve->setY(local.y);
  script("up -9999 " + pt(at + Point{0, -40}));
  ASSERT_TRUE(panel->handlePerson(twelve));
  settleDown();
  EXPECT_EQ(panel->personWidths(), 2094);
  EXPECT_NEAR(panel->leftEdge() + panel->personWidths() / 2, 960, 1e-6);
  expectContiguous();
}

TEST_F(PersonPanelTest, PullingTheLastOneLeavesAnEmptyRowAndItComesBackToTheMiddle) {
  open();
  for (int id : PersonPanel::START_ROW) {
    auto p = panel->getPerson(id);
    settleDown();
    Point at = p->localToGlobal({0, -50});
    script("down -9999 " + pt(at));
    script("move -9999 " + pt(at + Point{0, -80}));
    script("up -9999 " + pt(at + Point{0, -80}));
    world_->addChild(p);
  }
  EXPECT_TRUE(panel->persons().empty());
  EXPECT_EQ(panel->personWidths(), 0);
  auto nine = panel->getPerson(9);
  nine->setX(100), nine->setY(352);
  panel->personList()->addChild(nine);
  ASSERT_TRUE(panel->handlePerson(nine));
  settleDown();
  EXPECT_NEAR(nine->x(), (1920 - 240) / 2.0 + 125, 1e-6);
}

TEST_F(PersonPanelTest, IsIdleTenSecondsAfterItsLastActivity) {
  open();  // the tap, then half a second
  EXPECT_FALSE(panel->isIdle());
  waitMs(9400);
  EXPECT_FALSE(panel->isIdle());
  waitMs(200);
  EXPECT_TRUE(panel->isIdle());
}

TEST_F(PersonPanelTest, SnapshotsKeepPlacesAndSleep) {
  auto eight = panel->getPerson(8);
  auto bench = platform::make<platform::Sprite>();
  world_->addChild(bench);
  auto marker = platform::make<platform::Sprite>();
  bench->addChild(marker);
  bench->addChild(eight);
  eight->setX(300), eight->setY(400);
  eight->setStatus(Person::SLEEP);
  auto info = panel->saveInfo();
  ASSERT_EQ(info->cur.size(), 9u);
  // Every character outside the row is recorded, and those nowhere too.
  EXPECT_EQ(info->others.size(), 4u);
  auto rec = std::find_if(info->others.begin(), info->others.end(), [&](auto& o) { return o.view == eight; });
  ASSERT_NE(rec, info->others.end());
  EXPECT_EQ(rec->status, Person::SLEEP);
  EXPECT_EQ(eight->parent(), nullptr);
  ASSERT_EQ(rec->holder->parent(), bench.get());
  EXPECT_EQ(bench->getChildIndex(rec->holder.get()), 1);
  EXPECT_EQ(rec->holder->x(), 300);
  open();
  panel->initWithInfo(info);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(panel->y(), PersonPanel::HIDE_Y);
  EXPECT_EQ(eight->parent(), bench.get());
  EXPECT_EQ(bench->getChildIndex(eight.get()), 1);
  EXPECT_EQ(eight->x(), 300);
  EXPECT_EQ(eight->status(), Person::SLEEP);
  EXPECT_EQ(rec->holder->parent(), nullptr);
  frames(1);
  // The three that stood nowhere had no place to go back to: they wait in the row.
  EXPECT_EQ(panel->persons().size(), 12u);
  // Without a snapshot: everyone but the excluded into the row.
  panel->initWithInfo(nullptr, {12});
  frames(1);
  EXPECT_EQ(panel->persons().size(), 12u);
  EXPECT_EQ(eight->parent(), panel->personList());
}
