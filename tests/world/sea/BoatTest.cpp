// The pirate ship at the sea's pier: hidden until revealed (or remembered from an earlier run),
// then a quick tap enters it and characters dropped on its deck go aboard.
#include <memory>

#include "app/ExEvent.h"
#include "world/sea/SeaTest.h"

using platform::Point;

namespace {
// Counts "EnterStore" requests from the ship and keeps them from the world view.
struct EnterSpy : platform::Object {
  int count = 0;
  void on(platform::Event& e) {
    ++count;
    e.stopPropagation();
  }
};
}  // namespace

class BoatTest : public SeaTest {
 protected:
  void startShown(bool saved) {
    startBeach(saved);
    if (!saved) boat_->update();
    showFloorX(game_->floor()->globalToLocal(boat_->localToGlobal({0, 0})).x);
  }
  Point deck() const { return boat_->localToGlobal({0, 200}); }
  // Slips of 48, 52 and 160 design units on a screen of w by h: only the first enters.
  void tapLimitOn(int w, int h) {
    makeStage(w, h);
    startShown(true);
    const double scale = app::ScreenSolution::getInstance()->scale;
    auto spy = std::make_shared<EnterSpy>();
    sea_->addEventListener("EnterStore", platform::EventListener(spy.get(), &EnterSpy::on));
    Point d = deck();
    for (double units : {48.0, 52.0, 160.0}) {
      SCOPED_TRACE(std::to_string(units) + " units");
      script("down 3 " + at(d) + "\nup 3 " + at(Point{d.x + units * scale, d.y}));
      EXPECT_EQ(spy->count, 1);
    }
  }
};

TEST_F(BoatTest, BeforeTheRevealTheBerthIsEmptyAndIgnoresTapsAndCharacters) {
  startBeach();
  EXPECT_EQ(boat_->currentFrame(), 1);
  showFloorX(17036);
  auto spy = std::make_shared<EnterSpy>();
  sea_->addEventListener("EnterStore", platform::EventListener(spy.get(), &EnterSpy::on));
  script("tap " + at(deck()));
  EXPECT_EQ(spy->count, 0);
  auto p = person(2);
  releaseAt(p, *boat_, {0, 200});
  EXPECT_NE(p->parent(), boat_);
}

TEST_F(BoatTest, TheRevealShowsTheShipOnceWithItsSound) {
  startBeach();
  boat_->update();
  EXPECT_EQ(boat_->currentFrame(), 2);
  EXPECT_EQ(soundCount("FX_BOAT_SHOW_UP"), 1);
  boat_->update();
  EXPECT_EQ(soundCount("FX_BOAT_SHOW_UP"), 1);
}

TEST_F(BoatTest, AnEarlierRevealShowsTheShipFromTheStart) {
  startBeach(true);
  EXPECT_EQ(boat_->currentFrame(), 2);
  EXPECT_EQ(soundCount("FX_BOAT_SHOW_UP"), 0);
}

TEST_F(BoatTest, OnlyAQuickShortTapEntersTheShip) {
  startShown(true);
  auto spy = std::make_shared<EnterSpy>();
  sea_->addEventListener("EnterStore", platform::EventListener(spy.get(), &EnterSpy::on));
  struct Case {
    int holdMs;
    double moved;
    int finger;
    bool enters;
  };
  Point d = deck();
  int expected = 0;
  for (Case c : {Case{0, 0, -9999, true}, Case{790, 0, -9999, true}, Case{900, 0, -9999, false},
                 Case{0, 49, 3, true}, Case{0, 55, 3, false}}) {
    SCOPED_TRACE(std::to_string(c.holdMs) + " ms, " + std::to_string(c.moved) + " units");
    script("down " + std::to_string(c.finger) + " " + at(d) + "\nwait " + std::to_string(c.holdMs) + "\nup " +
           std::to_string(c.finger) + " " + at(Point{d.x + c.moved, d.y}));
    if (c.enters) ++expected;
    EXPECT_EQ(spy->count, expected);
  }
  // A release by another finger leaves the press waiting for its own finger.
  script("down 4 " + at(d) + "\nup 5 " + at(d) + "\nup 4 " + at(d));
  EXPECT_EQ(spy->count, expected + 1);
}

// A slip of 48 design units still enters, 52 does not, whatever the screen: a pixel of a
// half-size screen is two units, one of a larger screen three quarters of one.
TEST_F(BoatTest, TheTapLimitIsFiftyDesignUnitsOnAHalfSizeScreen) { tapLimitOn(960, 540); }
TEST_F(BoatTest, TheTapLimitIsFiftyDesignUnitsOnALargeScreen) { tapLimitOn(2560, 1440); }

TEST_F(BoatTest, ATapOnTheShownShipTakesThePlayerAboard) {
  startShown(false);
  script("tap " + at(deck()));
  waitMs(1500);
  EXPECT_EQ(game_->storeName, "haidaochuan");
  ASSERT_TRUE(game_->curStore());
}

TEST_F(BoatTest, CharactersOnTheDeckGoAboardAndOthersStayOutdoors) {
  startShown(true);
  // Off the deck's right edge: the ship does not take it.
  auto off = person(3);
  releaseAt(off, *boat_, {500, 200});
  EXPECT_NE(off->parent(), boat_);
  // The ship takes characters only: a swim ring over the deck floats in the sea.
  auto ring = make<world::outdoor::YouYongQuan>("ui.shiwai::YouYongQuan");
  releaseAt(ring, *boat_, {0, 200});
  EXPECT_EQ(ring->parent(), sea_);
  // Standing on the deck: taken where it stands, then carried into the ship.
  auto sailor = person(2);
  releaseAt(sailor, *boat_, {-300, 260});
  ASSERT_EQ(sailor->parent(), boat_);
  EXPECT_NEAR(sailor->x(), -300, 1e-6);
  EXPECT_NEAR(sailor->y(), 260, 1e-6);
  waitMs(1500);
  EXPECT_EQ(game_->storeName, "haidaochuan");
  ASSERT_TRUE(game_->curStore());
  EXPECT_TRUE(game_->curStore()->contains(sailor.get()));
}
