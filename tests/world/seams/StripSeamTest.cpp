// The background strips meet without a seam at every fit scale and pan offset, by day and by
// night, whichever strip came on last: where two strips overlap, no column shows lighter or
// darker (by night the day picture under the night one must not show through a strip's edge).
#include <vector>

#include "app/DayNightListener.h"
#include "platform/render/Renderer.h"
#include "world/WorldTest.h"
#include "world/common/StripBackground.h"

using world::common::StripBackground;

namespace {
constexpr uint32_t kDay = 0xF0E0A0, kNight = 0x102040, kBehind = 0xFF00FF;
constexpr double kCovered = 6000;

int worst(uint32_t px, uint32_t want) {
  int d = 0;
  for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int((px >> s) & 255) - int((want >> s) & 255)));
  return d;
}
}  // namespace

class StripSeamTest : public WorldTest {
 protected:
  // The strips of a plain day picture and a plain night picture in a panning floor on a screen
  // of w x h pixels, fitted as the world is (1080 design units high). At each offset the strips
  // are seen by day, then night falls over them: every pixel of a middle row is the colour of
  // the side shown.
  void pan(int w, int h, bool cached) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (cached ? "" : ", drawn without the raster cache"));
    auto* dayNight = app::DayNightListener::getInstance().get();
    if (!dayNight->isDay()) dayNight->change();
    double scale = h / 1080.0, visible = w / scale;
    auto root = platform::make<platform::Sprite>();
    root->setScale(scale);
    auto floor = platform::make<platform::Sprite>();
    floor->setScrollLayer(true);
    root->addChild(floor);
    auto layer = platform::make<platform::Sprite>();
    floor->addChild(layer);
    auto day = platform::make<platform::Sprite>(), night = platform::make<platform::Sprite>();
    day->graphics.beginFill(kDay);
    day->graphics.drawRect(-20, -20, kCovered + 40, 1140);
    night->graphics.beginFill(kNight);
    night->graphics.drawRect(-20, -20, kCovered + 40, 1140);
    StripBackground bgs;
    bgs.cut(day.get(), night.get(), kCovered, visible);
    ASSERT_GE(bgs.strips.size(), 3u);
    platform::Renderer r(w, h);
    r.setCacheEnabled(cached);
    // Offsets that put the strips' edges at many fractions of a pixel, as panning does: along
    // the floor and back, so that strips come on in either order.
    std::vector<double> offsets;
    for (double x = 0; x > -(kCovered - visible); x -= 397.37) offsets.push_back(x);
    for (double x = offsets.back(); x < 0; x += 371.71) offsets.push_back(x);
    for (double x : offsets) {
      floor->setX(x);
      bgs.cull(*layer, -x, -x + visible);
      for (bool byNight : {false, true}) {
        if (byNight == dayNight->isDay()) dayNight->change();
        for (auto& s : bgs.strips) s.view->nightView()->setAlpha(byNight ? 1 : 0);
        r.render(*root, 0xFF000000 | kBehind);
        uint32_t want = byNight ? kNight : kDay;
        for (int px = 0; px < w; ++px)
          if (worst(r.pixel(px, h / 2), want) > 2) {
            ADD_FAILURE() << (byNight ? "by night" : "by day") << ", floor at x " << x << ": pixel " << px
                          << " is " << std::hex << r.pixel(px, h / 2) << " instead of " << want;
            return;
          }
      }
    }
  }
};

TEST_F(StripSeamTest, NoSeamAtAnyFitScaleByDayOrByNight) {
  for (auto [w, h] : {std::pair{1920, 1080}, {2048, 1536}, {1366, 768}, {1024, 768}})
    for (bool cached : {true, false}) pan(w, h, cached);
}
