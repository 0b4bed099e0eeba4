// The world view's overlays: the treasure map growing out of its button and closing on a press
// and on the way back outdoors, the two full-screen animations and the balloon burst.
#include "app/ExEvent.h"
#include "engine/overlays/Overlays.h"
#include "world/WorldTest.h"

using engine::overlays::LionPlay;
using engine::overlays::MousePlay;
using engine::overlays::TreasureMap;
using engine::overlays::TreasureMapButton;
using platform::Point;

// Drives the overlays through the running world: bubbling events from the floor or scripted
// touches put an overlay on the game's effect layer, where the tests check its parent, position,
// scale and frame. The map, lion and mouse come from getInstance, so a test holds one object while
// it is shown and after it has gone. Whether a press also reached the scene is told by comparing
// the floor's x before and after a drag.
class OverlaysTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    makeStage(1920, 1080);
    startWorld();
    button_ = dynamic_cast<TreasureMapButton*>(game_->floor()->container->getChildByName("treasureMapButton"));
    // A fatal failure in SetUp keeps the test body from running, so the tests use button_ without
    // checking it again.
    ASSERT_TRUE(button_);
    showOnScreen(*button_);
  }
  // Sends the request from the floor as a bubbling event, so it is handled further up and the test
  // never calls an overlay's show itself.
  void ask(const std::string& animation) {
    app::ExEvent e("PlayAnimation", app::makePayload({{"animation", animation}}), true);
    game_->floor()->dispatchEvent(e);
  }
  TreasureMapButton* button_ = nullptr;
};

TEST_F(OverlaysTest, TheMapGrowsFromItsButtonToTheMiddleAndAPressClosesIt) {
  EXPECT_EQ(TreasureMapButton::instance(), button_);
  auto map = TreasureMap::getInstance();
  map->hide();  // not shown: nothing happens
  EXPECT_FALSE(map->isShown());
  Point from = button_->parent()->localToGlobal({button_->x(), button_->y()});
  int clicks = soundCount("FX_CLICK");
  // The tap lands 180 above the button's own origin, while the map is expected to start growing
  // from that origin. No time has passed yet when the start position and scale are checked below.
  script("tap " + at(Point{from.x, from.y - 180}) + " 1");
  EXPECT_EQ(soundCount("FX_CLICK"), clicks + 1);
  EXPECT_FALSE(button_->visible());
  ASSERT_EQ(map->parent(), game_->effectLayer.get());
  EXPECT_EQ(game_->effectLayer->getChildIndex(map.get()), game_->effectLayer->numChildren() - 1);
  Point start = game_->effectLayer->localToGlobal({map->x(), map->y()});
  EXPECT_NEAR(start.x, from.x, 1e-6);
  EXPECT_NEAR(start.y, from.y, 1e-6);
  EXPECT_NEAR(map->scaleX(), TreasureMap::SMALL_SCALE, 1e-9);
  // 250 ms falls inside the growth, so the scale must lie strictly between its two ends. The next
  // 300 ms bring the total to 550, when the map must be at rest at full size.
  waitMs(250);
  EXPECT_GT(map->scaleX(), TreasureMap::SMALL_SCALE);
  EXPECT_LT(map->scaleX(), 1);
  waitMs(300);
  Point mid = game_->effectLayer->localToGlobal({map->x(), map->y()});
  EXPECT_NEAR(mid.x, 960, 1e-6);
  EXPECT_NEAR(mid.y, 540, 1e-6);
  EXPECT_DOUBLE_EQ(map->scaleX(), 1);
  // A press on the map goes no further (the scene does not pan) and closes it.
  double floorX = game_->floor()->x();
  // A drag of 260 to the left, long enough to pan the scene if the press got through to it.
  script("down 1 960 540\nmove 1 700 540\nup 1 700 540");
  EXPECT_FALSE(map->isShown());
  EXPECT_TRUE(button_->visible());
  EXPECT_DOUBLE_EQ(game_->floor()->x(), floorX);
}

TEST_F(OverlaysTest, TheWayBackOutdoorsClosesTheMap) {
  auto map = TreasureMap::getInstance();
  Point from = button_->parent()->localToGlobal({button_->x(), button_->y() - 180});
  script("tap " + at(from) + " 1");
  ASSERT_TRUE(map->isShown());
  game_->startTransition("kejiguan");
  waitMs(1400);
  EXPECT_TRUE(map->isShown());  // it stays above the place
  game_->back2Hall();
  // Checked before any time passes: the map closes as the way back starts, not at full black.
  EXPECT_FALSE(map->isShown());
  EXPECT_TRUE(button_->visible());
  // Lets the fade back outdoors run out before the test ends.
  waitMs(1400);
}

TEST_F(OverlaysTest, FullScreenAnimationsFillTheScreenAndTakePressesAsTheySay) {
  ask("nothing we know");
  EXPECT_EQ(game_->effectLayer->numChildren(), 0);

  ask("LionPlay");
  auto lion = LionPlay::getInstance();
  ASSERT_EQ(lion->parent(), game_->effectLayer.get());
  auto view = app::ScreenSolution::getInstance()->getViewport(*game_->effectLayer);
  // Centres the 1920 x 1080 animation in the visible area, measured in the layer's own
  // coordinates. A view 2400 wide starting at 0 would give x = 240.
  EXPECT_DOUBLE_EQ(lion->x(), view.x + (view.width - 1920) / 2);
  EXPECT_DOUBLE_EQ(lion->y(), view.y + (view.height - 1080) / 2);
  EXPECT_LT(lion->currentFrame(), LionPlay::SWALLOW_FROM);
  // Early on a press pans the scene; from frame 11 on it does not.
  double x0 = game_->floor()->x();
  script("down 1 960 300\nmove 1 800 300\nup 1 800 300");
  EXPECT_NE(game_->floor()->x(), x0);
  while (lion->currentFrame() < LionPlay::SWALLOW_FROM) frames(1);
  // Without this wait the floor could still be gliding from the first drag, and x would change
  // though the second press was held back.
  waitMs(1000);  // the fling of the pan runs out
  double x1 = game_->floor()->x();
  script("down 1 960 300\nmove 1 800 300\nup 1 800 300");
  EXPECT_DOUBLE_EQ(game_->floor()->x(), x1);
  // On its last frame it goes.
  frames(lion->totalFrames());
  EXPECT_EQ(lion->parent(), nullptr);

  ask("mouse");
  auto mouse = MousePlay::getInstance();
  ASSERT_EQ(mouse->parent(), game_->effectLayer.get());
  EXPECT_DOUBLE_EQ(mouse->scaleX(), MousePlay::SCALE);
  frames(5);
  script("tap 300 300 1");
  EXPECT_EQ(mouse->parent(), nullptr);
  // Closing also rewinds the shared instance, so the next showing does not begin where this one
  // was cut off.
  EXPECT_EQ(mouse->currentFrame(), 1);
  // Shown again, a press closes it again.
  ask("mouse");
  ASSERT_EQ(mouse->parent(), game_->effectLayer.get());
  script("tap 300 300 1");
  EXPECT_EQ(mouse->parent(), nullptr);
}

TEST_F(OverlaysTest, ABalloonBurstPlaysOnceAndLeavesTheLayer) {
  app::ExEvent e("BalloonBombed", app::makePayload({{"pt", {{"x", 500}, {"y", 400}}}, {"colorId", 2}}), true);
  game_->floor()->dispatchEvent(e);
  ASSERT_EQ(game_->effectLayer->numChildren(), 1);
  auto* bomb = dynamic_cast<platform::MovieClip*>(game_->effectLayer->getChildAt(0));
  ASSERT_TRUE(bomb);
  EXPECT_EQ(bomb->qualifiedName(), "ui::BalloonBomb");
  // Either of the two burst sounds may play, so the sum is checked: exactly one, once.
  EXPECT_EQ(soundCount("FX_BALLOON_BOMB_1") + soundCount("FX_BALLOON_BOMB_2"), 1);
  frames(bomb->totalFrames() + 1);
  EXPECT_EQ(game_->effectLayer->numChildren(), 0);
}
