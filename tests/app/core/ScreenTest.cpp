/*
 * Checks how the 1920x1080 design box is fitted to a screen, how a banner shifts it, and how
 * anchored objects and pointer events follow. ScreenSolution works out scale and offsets in
 * update() and tells its listeners; AutoResize objects then move their targets by those numbers.
 * It is a single shared instance, so tests reset it and call init() with the design size before
 * the first update(). The last test covers MouseTouch, which picks mouse or touch event names once
 * per process until it is reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppTest.h"
#include "app/AutoResize.h"
#include "app/Constant.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "platform/core/Single.h"

using app::AutoResize;
using app::ScreenSolution;

namespace {
std::shared_ptr<ScreenSolution> fresh(double w, double h) {
  // Drops the old instance so that no banner band, listener or drag lift from an earlier case
  // reaches the next one.
  platform::Single<ScreenSolution>::reset();
  auto ss = ScreenSolution::getInstance();
  ss->init(1920, 1080);
  ss->update(w, h);
  return ss;
}
}  // namespace

TEST(ScreenSolution, FitsTheDesignBox) {
  // The scale is the smaller of the two axis factors and the offsets centre the box. For 2048x1536
  // the factors are 16/15 and 64/45, so the box is 1152 high and yOffset is (1536 - 1152) / 2 =
  // 192. The pad flag follows the shape whichever way up: 4:3 sets it, 16:10 does not.
  struct Case {
    double w, h, scale, xOffset, yOffset, scaleX, scaleY;
    bool pad;
  } cases[] = {
      {1920, 1080, 1, 0, 0, 1, 1, false},
      {2048, 1536, 16.0 / 15, 0, 192, 16.0 / 15, 64.0 / 45, true},
      {2560, 1080, 1, 320, 0, 4.0 / 3, 1, false},
      {1280, 720, 2.0 / 3, 0, 0, 2.0 / 3, 2.0 / 3, false},
      {1536, 2048, 0.8, 0, (2048 - 864) / 2.0, 0.8, 2048.0 / 1080, true},  // upright 3:4
      {1920, 1200, 1, 0, 60, 1, 1200.0 / 1080, false},                     // 16:10
  };
  for (auto& c : cases) {
    auto ss = fresh(c.w, c.h);
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_NEAR(ss->scale, c.scale, 1e-9);
    EXPECT_NEAR(ss->xOffset, c.xOffset, 1e-9);
    EXPECT_NEAR(ss->yOffset, c.yOffset, 1e-9);
    EXPECT_NEAR(ss->scaleX, c.scaleX, 1e-9);
    EXPECT_NEAR(ss->scaleY, c.scaleY, 1e-9);
    EXPECT_NEAR(ss->maxScale, std::max(c.scaleX, c.scaleY), 1e-9);
    EXPECT_NEAR(ss->minScale, std::min(c.scaleX, c.scaleY), 1e-9);
    EXPECT_EQ(ss->isPad, c.pad);
  }
}

TEST(ScreenSolution, BannerBandMovesTheBoxDownWithoutShrinkingIt) {
  auto ss = fresh(2048, 1536);
  ss->onBannerReceived(320, 50);
  // Stretched to the full width, the banner is 50 * 2048 / 320 = 320 high. The box of 1152 is
  // centred in the 1216 left below it, so yOffset is 320 + 32 = 352.
  EXPECT_NEAR(ss->yPlaceHolder, 320, 1e-9);
  EXPECT_NEAR(ss->yOffset, 352, 1e-9);
  EXPECT_NEAR(ss->scale, 16.0 / 15, 1e-9);
  ss->onBannerRemoved();
  EXPECT_EQ(ss->yPlaceHolder, 0);
  EXPECT_NEAR(ss->yOffset, 192, 1e-9);
}

TEST(ScreenSolution, BrokenBannerSizesAreIgnored) {
  auto ss = fresh(2048, 1536);
  // A good banner comes first, so a broken size that was taken over would show as a change from
  // 320.
  ss->onBannerReceived(320, 50);
  const double nan = std::nan(""), inf = INFINITY;
  for (auto [w, h] : {std::pair{0.0, 50.0}, {320.0, 0.0}, {-320.0, 50.0}, {nan, 50.0}, {320.0, nan}, {inf, 50.0},
                      {320.0, inf}}) {
    ss->onBannerReceived(w, h);
    EXPECT_NEAR(ss->yPlaceHolder, 320, 1e-9) << w << " x " << h;
    EXPECT_TRUE(std::isfinite(ss->yOffset));
  }
}

TEST(ScreenSolution, ResizeBroadcastSeesThePreviousDragLift) {
  platform::Settings::instance().reset();
  // Must be set before fresh(), whose own update() already works out the lift of -80 that the
  // first broadcast below reports.
  platform::Settings::instance().set("dpi", 264);
  auto ss = fresh(1920, 1080);
  struct Watch : platform::Object {
    std::vector<double> lifts;
    void onResize(app::Payload& p) {
      EXPECT_EQ(p.message(), "RESIZE");
      lifts.push_back(ScreenSolution::getInstance()->dragOffsetY);
    }
  } w;
  ss->addListener(&Watch::onResize, &w);
  ss->update(1280, 720);
  ss->update(1280, 720);
  EXPECT_EQ(w.lifts, (std::vector<double>{-80, -80}));  // the first update already set it
  EXPECT_NEAR(ss->dragOffsetY, -80, 1e-9);
  ss->init(1920, 1080);
  EXPECT_EQ(ss->dragOffsetY, 0);
  // The settings are shared by the whole process, so the dpi must not stay behind for later tests.
  platform::Settings::instance().reset();
}

TEST(ScreenSolution, ViewportInAContainersSpace) {
  auto ss = fresh(2048, 1536);
  ss->onBannerReceived(320, 50);
  platform::Stage stage;
  stage.resize(2048, 1536);
  auto c = platform::make<platform::Sprite>();
  stage.addChild(c);
  c->setX(100);
  c->setY(50);
  c->setScale(2);
  // The free area runs from (0, 320) to (2048, 1536) on the stage. In the container's space the
  // position is subtracted and the result halved: x is (0 - 100) / 2 = -50, y is 135, width 1024
  // and height 608.
  auto r = ss->getViewport(*c);
  EXPECT_NEAR(r.x, -50, 1e-9);
  EXPECT_NEAR(r.y, (320 - 50) / 2.0, 1e-9);
  EXPECT_NEAR(r.width, 1024, 1e-9);
  EXPECT_NEAR(r.height, (1536 - 320) / 2.0, 1e-9);
  EXPECT_NEAR(ss->getTopRight(*c).x, (2048 - 100) / 2.0, 1e-9);
}

TEST(AutoResize, AnchorsFollowTheirPolicies) {
  platform::Single<ScreenSolution>::reset();
  ScreenSolution::getInstance()->init(1920, 1080);
  platform::Stage stage;
  // Not the sizes given to update() below. The expected positions follow the update() numbers.
  stage.resize(2560, 1440);
  auto layer = platform::make<platform::Sprite>();
  stage.addChild(layer);
  auto make = [&](double x, double y) {
    auto b = platform::make<platform::Sprite>();
    b->setX(x);
    b->setY(y);
    layer->addChild(b);
    return b;
  };
  auto right = make(1820, 100), left = make(100, 100), bottom = make(960, 1000), plain = make(960, 540);
  auto ar = std::make_shared<AutoResize>(right);
  ar->setXPolicy(AutoResize::TYPE_RELATIVE, 1920);
  auto al = std::make_shared<AutoResize>(left);
  al->setXPolicy(AutoResize::TYPE_RELATIVE, 0);
  auto ab = std::make_shared<AutoResize>(bottom);
  ab->setYPolicy(AutoResize::TYPE_RELATIVE, 1080);
  // With no policy set, both coordinates are stretched by their axis factor instead of keeping a
  // distance to an edge.
  auto ap = std::make_shared<AutoResize>(plain);

  auto ss = ScreenSolution::getInstance();
  ss->update(2560, 1080);  // wide: scale 1, scaleX 4/3
  EXPECT_NEAR(right->x(), 2560 - 100, 1e-9);  // its design distance to the right edge
  EXPECT_NEAR(left->x(), 100, 1e-9);
  EXPECT_NEAR(plain->x(), 960 * 4.0 / 3, 1e-9);
  EXPECT_NEAR(right->scaleX(), 1, 1e-9);

  ss->update(2048, 1536);  // tall: scale 16/15
  // The design gap of 100 grows with the scale to about 106.67, so x is about 1941.33.
  EXPECT_NEAR(right->x(), 2048 - 100 * 16.0 / 15, 1e-9);
  EXPECT_NEAR(right->scaleY(), 16.0 / 15, 1e-9);
  const double bottomGap = 1536 - bottom->y();
  EXPECT_NEAR(bottomGap, 80 * 16.0 / 15, 1e-9);
  const double plainY = plain->y();

  ss->onBannerReceived(320, 50);  // band of 320 pixels
  EXPECT_NEAR(1536 - bottom->y(), bottomGap, 1e-9);  // bottom anchored: ignores the band
  EXPECT_NEAR(plain->y(), plainY + 320, 1e-9);       // everything else moves down by it
  // Only x is anchored for this one. Its y is stretched to 100 * 64/45, about 142.2, and then
  // pushed down by the band.
  EXPECT_NEAR(right->y(), 100 * 64.0 / 45 + 320, 1e-9);

  // Off the stage it stops for good.
  layer->removeChild(right.get());
  layer->addChild(right);
  // A marker value: if the anchor were still alive after the object was put back, the next update
  // would overwrite it.
  right->setX(5);
  ss->update(1920, 1080);
  EXPECT_EQ(right->x(), 5);
  EXPECT_EQ(ar->target(), nullptr);
}

class MouseTouchTest : public AppTest {};

TEST_F(MouseTouchTest, DesktopRegistersMouseNamesAndTouchPhonesTouchNames) {
  using platform::MouseEvent;
  using platform::TouchEvent;
  struct Taps : platform::Object {
    std::vector<int> ids;
    void onTap(platform::Event& e) { ids.push_back(app::MouseTouch::touchId(e)); }
  };
  // A touch screen alone is not enough for touch names: Windows 10 with touch keeps the mouse
  // names, iOS with touch gets the others.
  struct Case {
    const char* os;
    bool touch;
    bool native;
  } cases[] = {{"Linux x86_64", false, false}, {"Windows 10", true, false}, {"iOS 16.4 arm64", true, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.os);
    // init() keeps its first choice, so without this reset every case would run with the first
    // system's names.
    app::MouseTouch::reset();
    app::GameData::stage = &stage();
    app::MouseTouch::init(c.os, c.touch);
    app::MouseTouch::init("Windows", false);  // chosen once
    EXPECT_EQ(app::MouseTouch::isNative, c.native);
    EXPECT_EQ(app::MouseTouch::eventName(MouseEvent::CLICK), c.native ? TouchEvent::TOUCH_TAP : MouseEvent::CLICK);
    EXPECT_EQ(app::MouseTouch::eventName(MouseEvent::MOUSE_DOWN),
              c.native ? TouchEvent::TOUCH_BEGIN : MouseEvent::MOUSE_DOWN);

    auto button = platform::make<platform::Sprite>();
    button->graphics.beginFill(0xff0000);
    button->graphics.drawRect(0, 0, 200, 200);
    stage().addChild(button);
    Taps taps;
    app::MouseTouch::addEventListener(*button, MouseEvent::CLICK, platform::EventListener(&taps, &Taps::onTap));
    // The plain tap carries no finger number and reports the default id. Fingers 0 and 2 are then
    // held together and let go in reverse, so touch mode records 2 before 0; in mouse mode the
    // pair yields a single click.
    script("tap 50 50\ndown 0 20 20\ndown 2 150 150\nup 2 150 150\nup 0 20 20\n");
    // Every finger with its own id, the first finger's 0 included; the mouse stands in for a
    // finger of its own.
    if (c.native) EXPECT_EQ(taps.ids, (std::vector<int>{app::Constant::DEFAULT_TOUCHED_ID, 2, 0}));
    else EXPECT_EQ(taps.ids, (std::vector<int>{app::Constant::DEFAULT_TOUCHED_ID, app::Constant::DEFAULT_TOUCHED_ID}));
    // The listener is built anew here, so removal has to match by object and method, not by the
    // listener instance that was added.
    app::MouseTouch::removeEventListener(*button, MouseEvent::CLICK, platform::EventListener(&taps, &Taps::onTap));
    taps.ids.clear();
    script("tap 50 50 1\n");
    EXPECT_TRUE(taps.ids.empty());
    // An event that no pointer made is the mouse's, never a finger's.
    EXPECT_EQ(app::MouseTouch::touchId(platform::Event("custom")), app::Constant::DEFAULT_TOUCHED_ID);
    stage().removeChild(button.get());
  }
}
