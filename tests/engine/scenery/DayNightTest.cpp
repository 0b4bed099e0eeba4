// Waves, day/night pairs and night layers following the day/night switch.
#include "app/DayNightListener.h"
#include "engine/EngineTest.h"
#include "engine/base/DarkLayer.h"
#include "engine/ui/DayNight.h"
#include "engine/ui/Wave.h"

using engine::base::DarkLayer;
using engine::ui::DayNight;
using engine::ui::Wave;

class DayNightSwitch : public EngineTest {
 protected:
  // The switch is a single shared instance, so one call turns every view that listens to it. The
  // tests below count on starting by day.
  static void toggle() { app::DayNightListener::getInstance()->change(); }
  static bool isDay() { return app::DayNightListener::getInstance()->isDay(); }
  static std::shared_ptr<platform::Shape> picture() {
    auto s = platform::make<platform::Shape>();
    s->graphics.beginFill(0);
    s->graphics.drawRect(0, 0, 100, 100);
    return s;
  }
};

// The two views work in opposite directions: the wave fades its day picture out, while the pair
// fades its night picture in over the day one. Every check therefore expects 0 on one side and 1
// on the other.
TEST_F(DayNightSwitch, WavesAndPairsFadeWithinThreeTenthsOfASecond) {
  auto wave = create<Wave>(Wave::CLASS_NAME);
  ASSERT_TRUE(wave && wave->day());
  world_->addChild(wave);
  auto pair = platform::make<DayNight>(picture(), picture());
  world_->addChild(pair);
  EXPECT_EQ(pair->getChildIndex(pair->nightView()), 1) << "night over day";
  EXPECT_EQ(wave->day()->alpha(), 1);
  EXPECT_EQ(pair->nightView()->alpha(), 0);
  toggle();
  EXPECT_EQ(soundCount("FX_SWITCH_DAY_NIGHT"), 1);
  // Four frames are about 167 ms, inside the 300 ms fade, so neither picture may have arrived yet.
  frames(4);
  EXPECT_GT(wave->day()->alpha(), 0);
  EXPECT_LT(pair->nightView()->alpha(), 1);
  frames(4);  // 0.33 s
  EXPECT_EQ(wave->day()->alpha(), 0);
  EXPECT_EQ(pair->nightView()->alpha(), 1);
  // Switched back half way through the fade: the running fade stops and turns round.
  toggle();
  frames(3);
  toggle();
  // Three frames, 125 ms, had gone towards day. Eight more are enough for a whole fade, so a
  // leftover one pulling the other way would show in the end values.
  frames(8);
  EXPECT_EQ(wave->day()->alpha(), 0);
  EXPECT_EQ(pair->nightView()->alpha(), 1);
  toggle();
  frames(8);
  EXPECT_EQ(wave->day()->alpha(), 1);
  EXPECT_EQ(pair->nightView()->alpha(), 0);
  // Made at night: they start as night.
  toggle();
  auto late = create<Wave>(Wave::CLASS_NAME);
  auto latePair = platform::make<DayNight>(picture(), picture());
  // Neither view is on stage and no frame has run, so the night values must be set while they are
  // made, not reached by a fade.
  EXPECT_EQ(late->day()->alpha(), 0);
  EXPECT_EQ(latePair->nightView()->alpha(), 1);
}

TEST_F(DayNightSwitch, TheNightLayerIsVisibleExactlyAtNightAndShowsNothingOfItsOwn) {
  auto layer = create<DarkLayer>(DarkLayer::CLASS_NAME);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->nightRect(), nullptr) << "set up when it first comes on stage";
  // Fetched before the layer goes on stage, because afterwards index 0 belongs to the night
  // rectangle.
  auto* light = layer->getChildAt(0);
  world_->setX(0);
  auto holder = platform::make<platform::Sprite>();
  // With the holder at -300 the screen's left edge lies at x 300 in the layer's space.
  holder->setX(-300);
  world_->addChild(holder);
  holder->addChild(layer);
  ASSERT_NE(layer->nightRect(), nullptr);
  EXPECT_EQ(layer->blendMode(), platform::BlendMode::Layer);
  EXPECT_FALSE(light->visible());
  EXPECT_EQ(light->blendMode(), platform::BlendMode::Erase);
  EXPECT_EQ(layer->getChildIndex(layer->nightRect()), 0);
  auto r = layer->nightRect()->getBounds(layer.get());
  EXPECT_EQ(r, platform::Rectangle(300, 0, 1920, 1080)) << "the visible screen, from its left edge";
  ASSERT_EQ(layer->nightRect()->graphics.items().size(), 1u);
  EXPECT_EQ(layer->nightRect()->graphics.items()[0].fillAlpha, 0);
  EXPECT_FALSE(layer->visible());
  toggle();
  EXPECT_TRUE(layer->visible());
  toggle();
  EXPECT_FALSE(layer->visible());
  // After a scroll the rectangle goes back to the visible left edge.
  holder->setX(-1000);
  layer->update();
  EXPECT_EQ(layer->nightRect()->x(), 1000);
  // Made on stage at night: set up at once, visible.
  toggle();
  auto onStage = platform::make<DarkLayer>();
  world_->addChild(onStage);
  // platform::make is used here, so constructed() is called by hand, and only after addChild, to
  // meet the case where the layer is already on stage.
  onStage->constructed();
  ASSERT_NE(onStage->nightRect(), nullptr);
  EXPECT_TRUE(onStage->visible());
}
