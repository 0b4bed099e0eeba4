// The outdoor floor in the world view: its set-up, strips and culling, the switcher, the drop
// range, the coconuts and their prize, the palms, the lamp and the day/night switch.
#include "world/WorldTest.h"

#include "app/DayNightListener.h"
#include "app/ExEvent.h"
#include "app/rewards/CaiDanController.h"
#include "engine/base/DarkLayer.h"
#include "platform/core/BitmapData.h"
#include "platform/render/Renderer.h"
#include "engine/ui/DayNight.h"
#include "engine/ui/Wave.h"
#include "world/common/DayNightSwitcher.h"
#include "world/common/MagicBaoBing.h"
#include "world/outdoor/LuDeng.h"
#include "world/outdoor/Tambrila.h"
#include "world/outdoor/YeZi.h"
#include "world/outdoor/YeZiShu.h"

using platform::Point;
using world::common::StripBackground;
using world::outdoor::Tambrila;

class TambrilaTest : public WorldTest {
 protected:
  Tambrila* floor() { return dynamic_cast<Tambrila*>(game_->floor()); }
  int attachedStrips() { return floor()->bgLayer->numChildren(); }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (auto& c : floor()->container->children())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& c : ground().children())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  void dropCoconutFrom(const Point& stagePt) {
    auto* palm = all<world::outdoor::YeZiShu>().front();
    auto data = app::makePayload();
    data->setPoint("pt", stagePt);
    app::ExEvent e("YeZiDrop", data, true);
    palm->dispatchEvent(e);
  }
};

TEST_F(TambrilaTest, SetsItselfUpOnceOnTheWorldView) {
  startWorld();
  auto* f = floor();
  ASSERT_TRUE(f);
  ASSERT_TRUE(f->scrollRect());
  EXPECT_EQ(f->scrollRect()->width, 19500);
  EXPECT_EQ(f->scrollRect()->height, 1200);
  EXPECT_EQ(f->maxX, 14870);
  EXPECT_EQ(f->minX, 0);
  EXPECT_TRUE(f->canSort);
  // Things laid down go into a container of its own, on top of every fixture.
  EXPECT_EQ(f->childContainer->parent(), f->container.get());
  EXPECT_EQ(f->container->getChildIndex(f->childContainer.get()), f->container->numChildren() - 1);
  EXPECT_EQ(f->getChildIndex(f->bgLayer.get()), 0);
  EXPECT_EQ(f->getChildByName("dayView"), nullptr);
  EXPECT_EQ(f->getChildByName("nightView"), nullptr);
  EXPECT_EQ(f->getChildByName("areaViews"), nullptr);
  EXPECT_EQ(f->disableAreas.size(), 1u);
  EXPECT_GT(f->disableTrapezoids.size(), 10u);
  // Nine strips for a 1920-wide screen, each 20 wider than its part and 1100 high; pixels
  // only for those near the screen, and no night pixels by day.
  ASSERT_EQ(f->bgs.strips.size(), 9u);
  EXPECT_TRUE(f->bgs.strips[0].made());
  EXPECT_FALSE(f->bgs.strips[8].made());
  for (size_t i = 0; i < 9; ++i) {
    auto& s = f->bgs.strips[i];
    f->bgs.make(i);
    auto* day = dynamic_cast<platform::Bitmap*>(s.view->dayView());
    ASSERT_TRUE(day && day->bitmapData);
    EXPECT_EQ(day->bitmapData->height(), 1100);
    EXPECT_EQ(day->bitmapData->width(), i < 8 ? 2324 : 19500 - 8 * 2304 + 20);
    EXPECT_EQ(s.view->y(), -10);
    EXPECT_FALSE(dynamic_cast<platform::Bitmap*>(s.view->nightView())->bitmapData);
  }
  EXPECT_EQ(attachedStrips(), 1);
  EXPECT_EQ(f->yeziCount, 0);
  EXPECT_NEAR(f->switcher()->x(), 1920 - 160, 1e-9);
}

TEST_F(TambrilaTest, TheStripsHoldTheBackgroundPicture) {
  startWorld();
  floor()->bgs.make(1);
  app::DayNightListener::getInstance()->change();
  auto& s = floor()->bgs.strips[1];
  auto* day = dynamic_cast<platform::Bitmap*>(s.view->dayView());
  auto* night = dynamic_cast<platform::Bitmap*>(s.view->nightView());
  ASSERT_TRUE(day->bitmapData && night->bitmapData);
  // A picture that covers the strip is kept opaque.
  EXPECT_FALSE(day->bitmapData->transparent());
  // Sky at the top, sand at the bottom, darker at night; the overlap strip is not empty.
  uint32_t sky = day->bitmapData->getPixel32(1000, 50), sand = day->bitmapData->getPixel32(1000, 1050);
  EXPECT_EQ(sky >> 24, 0xFFu);
  EXPECT_NE(sky, sand);
  uint32_t nightSky = night->bitmapData->getPixel32(1000, 50);
  auto lum = [](uint32_t c) { return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255); };
  EXPECT_LT(lum(nightSky), lum(sky));
  EXPECT_EQ(day->bitmapData->getPixel32(2320, 1050) >> 24, 0xFFu);
}

TEST_F(TambrilaTest, AStripMadeByNightGetsItsDayPixelsWhenDayComes) {
  startWorld();
  app::DayNightListener::getInstance()->change();
  auto& s = floor()->bgs.strips[2];
  auto pixelsOf = [](platform::DisplayObject* o) { return dynamic_cast<platform::Bitmap*>(o)->bitmapData != nullptr; };
  ASSERT_FALSE(s.made());
  floor()->bgs.make(2);
  EXPECT_TRUE(s.made());
  EXPECT_TRUE(pixelsOf(s.view->nightView()));
  EXPECT_FALSE(pixelsOf(s.view->dayView()));
  app::DayNightListener::getInstance()->change();
  EXPECT_TRUE(pixelsOf(s.view->dayView()));
  // Dropped when far, both sides go.
  floor()->bgs.drop(2);
  EXPECT_FALSE(s.made());
}

TEST_F(TambrilaTest, PanningCullsTheStripsAndMovesTheSwitcher) {
  startWorld();
  game_->moveFloors(-3000);
  EXPECT_EQ(floor()->x(), -3000);
  // Visible 3000..4920: strips at 2304 and 4608 only.
  ASSERT_EQ(attachedStrips(), 2);
  for (auto& s : floor()->bgs.strips) EXPECT_EQ(s.view->parent() != nullptr, s.x == 2304 || s.x == 4608) << s.x;
  double p = 1 - (-3000 - (1920 - 22000)) / (22000 - 1920.0);
  EXPECT_NEAR(floor()->switcher()->x(), 4920 - 1920 * p - 160, 1e-6);
  // The outdoor night layer follows the floor.
  EXPECT_EQ(game_->outdoorDark()->x(), -3000);
  // To the far end and past it: clamped.
  game_->moveFloors(-100000);
  EXPECT_EQ(floor()->x(), 1920 - 19500);
  // 17580..19500: the last strip and the one before it, which reaches past 17580.
  EXPECT_EQ(attachedStrips(), 2);
  // Far strips hold no pixels; those on the screen do.
  for (auto& s : floor()->bgs.strips) EXPECT_EQ(s.made(), s.x >= 13824) << s.x;
  game_->moveFloors(100000);
  EXPECT_EQ(floor()->x(), 0);
}

TEST_F(TambrilaTest, ThingsLeftRightOfTheDropRangeArePushedBack) {
  startWorld();
  auto box = place<Spy>(*floor(), {15200, 900});
  box->moveByAndRelease({0, 0}, nullptr);
  EXPECT_EQ(box->parent(), &ground());
  waitMs(2000);
  auto r = box->getValidRect(&ground());
  EXPECT_NEAR(r.right(), 14870, 1e-6);
  // Dropped in the sky: it falls to the shore.
  auto high = place<Spy>(*floor(), {800, 200});
  high->moveByAndRelease({0, 0}, nullptr);
  waitMs(2000);
  EXPECT_GT(high->y(), 640);
  EXPECT_LT(high->y(), 700);
}

TEST_F(TambrilaTest, EveryThirdCoconutBringsThePrizeAndTheFirstPrizeTheEgg) {
  startWorld();
  auto eggs = app::rewards::CaiDanController::getInstance();
  Point pt = floor()->localToGlobal({600, 300});
  int coconuts = 0, prizes = 0;
  for (int n = 1; n <= 6; ++n) {
    dropCoconutFrom(pt);
    coconuts = int(all<world::outdoor::YeZi>().size());
    prizes = int(all<world::common::MagicBaoBing>().size());
    EXPECT_EQ(coconuts, n);
    EXPECT_EQ(prizes, n / 3) << n;
    EXPECT_EQ(floor()->yeziCount, n % 3);
    EXPECT_EQ(game_->effectLayer->numChildren(), n / 3);
    EXPECT_EQ(eggs->isGot(app::rewards::CaiDanController::CAI_DAN_BAO_BING), n >= 3);
  }
  frames(1);
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
  // The prize lies 100 to the right of the coconut, and both fall to the ground.
  auto* prize = all<world::common::MagicBaoBing>().front();
  auto* coconut = all<world::outdoor::YeZi>().front();
  EXPECT_EQ(prize->parent(), &ground());
  waitMs(2500);
  EXPECT_NEAR(prize->x() - coconut->x(), 100, 1e-6);
  EXPECT_GT(coconut->y(), 640);
  // The smoke stands at the point of the event, scaled to 0.65, and stays.
  auto* smoke = dynamic_cast<platform::MovieClip*>(game_->effectLayer->getChildAt(0));
  ASSERT_TRUE(smoke);
  EXPECT_EQ(smoke->scaleX(), 0.65);
  EXPECT_NEAR(smoke->localToGlobal({0, 0}).x, pt.x, 1e-6);
  EXPECT_EQ(smoke->currentFrame(), smoke->totalFrames());
}

TEST_F(TambrilaTest, APalmDropsItsCoconutAtFrameFifteenAndWaitsOffStage) {
  startWorld();
  auto* palm = all<world::outdoor::YeZiShu>().front();
  const std::string trunk = at(palm->localToGlobal({0, -60}));
  script("tap " + trunk + " 1");
  EXPECT_EQ(palm->currentFrame(), 2);
  ASSERT_TRUE(palm->curAni);
  auto ani = palm->curAni;
  frames(13);
  EXPECT_EQ(ani->currentFrame(), 14);
  EXPECT_TRUE(all<world::outdoor::YeZi>().empty());
  script("tap " + trunk + " 1");  // only the click
  frames(1);
  ASSERT_EQ(all<world::outdoor::YeZi>().size(), 1u);
  EXPECT_EQ(soundCount("FX_YE_ZI_DROPPED"), 1);
  EXPECT_EQ(soundCount("FX_CLICK"), 2);
  // The coconut leaves the tree at the palm's point, converted to the floor.
  auto* coconut = all<world::outdoor::YeZi>().front();
  Point expected = floor()->childContainer->globalToLocal(ani->localToGlobal(palm->localPt));
  EXPECT_NEAR(coconut->x(), expected.x, 1e-6);
  frames(8);
  EXPECT_EQ(palm->currentFrame(), 2);
  frames(1);
  EXPECT_EQ(palm->currentFrame(), 1);
  EXPECT_FALSE(palm->curAni);
  // A drop started just before the floor leaves the screen waits for it.
  script("tap " + trunk + " 1");
  frames(3);
  auto keep = game_->floor()->self();
  game_->view->removeChild(game_->floor());
  frames(40);
  EXPECT_EQ(all<world::outdoor::YeZi>().size(), 1u);
  game_->view->addChild(keep);
  frames(12);
  EXPECT_EQ(all<world::outdoor::YeZi>().size(), 2u);
}

TEST_F(TambrilaTest, ACoconutOpensOnAQuickTapOnly) {
  startWorld();
  dropCoconutFrom(floor()->localToGlobal({900, 850}));
  waitMs(1500);
  auto* coconut = all<world::outdoor::YeZi>().front();
  EXPECT_FALSE(coconut->isOpen());
  EXPECT_FALSE(coconut->canEat());
  std::string spot = at(*coconut);
  // A long press and drag leaves it closed.
  script("down 1 " + spot);
  waitMs(300);
  script("up 1 " + spot);
  EXPECT_FALSE(coconut->isOpen());
  waitMs(500);
  spot = at(*coconut);
  script("down 1 " + spot);
  frames(2);
  script("up 1 " + spot);
  EXPECT_TRUE(coconut->isOpen());
  EXPECT_TRUE(coconut->canEat());
  bool unwrapping = false;
  for (auto& c : coconut->children())
    if (auto* m = dynamic_cast<platform::MovieClip*>(c.get())) unwrapping |= m->symbolName() == "PACK_ANI";
  EXPECT_TRUE(unwrapping);
  frames(1);
  EXPECT_EQ(soundCount("FX_DO_UNPACK"), 1);
  // Eaten or thrown away it is gone for good.
  coconut->createBornInfo();
  auto keep = coconut->self();
  coconut->reborn();
  EXPECT_EQ(coconut->parent(), nullptr);
  EXPECT_TRUE(coconut->isDestroyed());
  waitMs(1500);
  EXPECT_EQ(coconut->parent(), nullptr);
}

TEST_F(TambrilaTest, ThePrizeVanishesWhenUsedUp) {
  startWorld();
  auto prize = platform::ClassRegistry::instance().create<world::common::MagicBaoBing>(Tambrila::PRIZE);
  ASSERT_TRUE(prize);
  ground().addChild(prize);
  prize->createBornInfo();
  prize->doEatAndReborn();
  EXPECT_EQ(prize->parent(), nullptr);
  EXPECT_TRUE(prize->isDestroyed());
}

TEST_F(TambrilaTest, TheLampSwitchesOnAQuickTapOfTheSameFinger) {
  startWorld();
  auto* lamp = all<world::outdoor::LuDeng>().front();
  int lampEvents = 0;
  bool lastVisible = false;
  game_->addEventListener("Lamp", platform::EventListener::fn(nullptr, [&](platform::Event& e) {
                            ++lampEvents;
                            lastVisible = dynamic_cast<app::ExEvent&>(e)._data->flag("visible");
                          }));
  std::string spot = at(lamp->localToGlobal({0, -150}));
  script("down 1 " + spot);
  frames(2);
  script("up 1 " + spot);
  EXPECT_TRUE(lamp->isLightOn);
  EXPECT_EQ(lampEvents, 1);
  EXPECT_TRUE(lastVisible);
  frames(70);
  EXPECT_EQ(lamp->currentFrame(), 60);
  // Held too long: nothing.
  script("down 1 " + spot);
  waitMs(250);
  script("up 1 " + spot);
  EXPECT_TRUE(lamp->isLightOn);
  // Another finger's release leaves the first finger's press valid.
  script("down 1 " + spot);
  script("down 2 100 900");
  script("up 2 " + spot);
  EXPECT_TRUE(lamp->isLightOn);
  script("up 1 " + spot);
  EXPECT_FALSE(lamp->isLightOn);
  EXPECT_EQ(lampEvents, 2);
  EXPECT_EQ(lamp->currentFrame(), lamp->frameOfLabel("close"));
  frames(200);
  EXPECT_EQ(lamp->currentFrame(), 194);
  frames(1);
  EXPECT_EQ(soundCount("FX_LAMP"), 0);
}

TEST_F(TambrilaTest, NightDarkensStripsWavesAndSwitcherButShowsNoOverlay) {
  startWorld();
  auto* sw = dynamic_cast<world::common::DayNightSwitcher*>(floor()->switcher());
  ASSERT_TRUE(sw);
  EXPECT_EQ(sw->sun()->alpha(), 1);
  EXPECT_EQ(sw->moon()->alpha(), 0);
  EXPECT_FALSE(game_->outdoorDark()->visible());
  script("tap " + at(*sw->sun()) + " 1");
  EXPECT_FALSE(app::DayNightListener::getInstance()->isDay());
  waitMs(400);
  EXPECT_EQ(sw->sun()->alpha(), 0);
  EXPECT_EQ(sw->moon()->alpha(), 1);
  for (auto& s : floor()->bgs.strips) EXPECT_EQ(s.view->nightView()->alpha(), 1);
  auto waves = all<engine::ui::Wave>();
  EXPECT_EQ(waves.size(), 30u);
  for (auto* w : waves) EXPECT_EQ(w->day()->alpha(), 0);
  EXPECT_FALSE(game_->outdoorDark()->visible());
  EXPECT_EQ(soundCount("FX_SWITCH_DAY_NIGHT"), 1);
  script("tap " + at(*sw->moon()) + " 1");
  waitMs(400);
  EXPECT_EQ(sw->sun()->alpha(), 1);
  for (auto* w : waves) EXPECT_EQ(w->day()->alpha(), 1);
}

// Where two strips overlap, the right one must lie exactly on the left one: by day and by
// night, with the floor at whole and half pixels, the overlap looks the same with the right
// strip drawn and without it, so no seam shows at any boundary.
TEST_F(TambrilaTest, NeighbouringStripsMeetWithoutASeam) {
  for (bool night : {false, true}) {
    SCOPED_TRACE(night ? "night" : "day");
    makeStage(1920, 1080);
    startWorld();
    if (night) app::DayNightListener::getInstance()->change();
    waitMs(500);
    platform::Renderer both(1920, 1080), leftOnly(1920, 1080);
    auto& strips = floor()->bgs.strips;
    auto* layer = floor()->bgLayer.get();
    for (size_t i = 1; i < strips.size(); ++i) {
      for (double frac : {0.0, 0.3, 0.5}) {
        // The boundary mid-screen, the strip before it starting left of the screen's origin.
        game_->moveFloors(-(strips[i].x - 600) - frac - floor()->x());
        frames(1);
        both.render(*stage_);
        auto right = strips[i].view;
        ASSERT_EQ(right->parent(), layer);
        int at = layer->getChildIndex(right.get());
        layer->removeChild(right.get());
        leftOnly.render(*stage_);
        layer->addChildAt(right, at);
        double l = floor()->localToGlobal({strips[i].x + 1, 0}).x;
        double r = floor()->localToGlobal({strips[i].x + StripBackground::OVERLAP - 1, 0}).x;
        int worst = 0;
        for (int y = 0; y < 1080; ++y)
          for (int x = int(std::ceil(l)); x < int(r); ++x) {
            uint32_t p = both.pixel(x, y), q = leftOnly.pixel(x, y);
            for (int sh : {0, 8, 16}) worst = std::max(worst, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
          }
        // Each strip is cut from the picture on its own, so an anti-aliased edge may differ by a
        // few shades; a strip out of place by a pixel differs by far more at every edge.
        EXPECT_LE(worst, 12) << "strip at " << strips[i].x << ", floor at " << floor()->x();
      }
    }
  }
}
