// The five place views: their drop limits, scroll windows, and the seabed's and ship's strip
// backgrounds with the switcher.
#include "world/places/PlacesTest.h"

#include "engine/vo/TouchedPointItem.h"
#include "platform/timeline/ClassRegistry.h"
#include "world/stores/HaiDaoChuan.h"
#include "world/stores/HaiDi.h"

using engine::base::Store;
using platform::Point;

class StoresTest : public PlacesTest {
 protected:
  std::shared_ptr<Store> onStage(const std::string& cls) {
    auto s = platform::ClassRegistry::instance().create<Store>(cls);
    if (s) stage_->addChild(s);
    return s;
  }
  // Where a 60-wide box dropped at x comes to rest, by its left and right edges.
  std::pair<double, double> dropAt(Store& s, double x) {
    auto box = place<Spy>(*s.childContainer, {x, 800});
    auto r = std::make_shared<engine::vo::TouchedPointItem>();
    r->view = box;
    s.handleDrop(*r, nullptr);
    waitMs(3000);
    auto b = box->getValidRect(s.childContainer.get());
    return {b.x, b.right()};
  }
};

TEST_F(StoresTest, EachViewKeepsDropsInsideItsLimits) {
  struct Case {
    const char* cls;
    double minX, width, maxX;
  } cases[] = {{"ui.stores::BiaoYanGuan", 90, 4234, 4234}, {"ui.stores::KeJiGuan", 1098, 4818, 4818},
               {"ui.stores::ShangDian", 0, 4070, 4070},    {"ui.stores::HaiDi", 0, 4206, 4206},
               {"ui.stores::HaiDaoChuan", 230, 3445, 3138}};
  makeStage(1920, 1080);
  for (auto& c : cases) {
    SCOPED_TRACE(c.cls);
    auto s = onStage(c.cls);
    ASSERT_TRUE(s);
    ASSERT_NE(s->getChildByName("containerView"), nullptr);
    EXPECT_EQ(s->getChildByName("areaViews"), nullptr);  // read and removed
    EXPECT_DOUBLE_EQ(s->minX, c.minX);
    EXPECT_DOUBLE_EQ(s->maxX, c.maxX);
    ASSERT_TRUE(s->scrollRect());
    EXPECT_DOUBLE_EQ(s->scrollRect()->width, c.width);
    EXPECT_DOUBLE_EQ(s->scrollRect()->height, Store::VIEW_HEIGHT);
    // Just across the left limit: further left the science hall's water takes what falls.
    auto [left, right0] = dropAt(*s, c.minX - 18);
    (void)right0;
    EXPECT_GE(left, c.minX - 1e-6);
    auto [left1, right] = dropAt(*s, c.width + 200);
    (void)left1;
    EXPECT_LE(right, c.maxX + 1e-6);
  }
}

TEST_F(StoresTest, SeabedAndShipCutTheirBackgroundsIntoStrips) {
  struct Case {
    const char* cls;
    int w;
    std::vector<double> widths;
  } cases[] = {// A step of round(1.2 x 1920) = 2304; the last strip is narrower, still 20 over.
               {"ui.stores::HaiDi", 1920, {2324, 1926}},
               {"ui.stores::HaiDaoChuan", 1920, {2324, 1316}},
               // 1.2 screens reach the art width: one strip of all of it.
               {"ui.stores::HaiDi", 3600, {4230}}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.w));
    fresh();
    makeStage(c.w, 1080);
    auto s = std::dynamic_pointer_cast<world::stores::StripStore>(onStage(c.cls));
    ASSERT_TRUE(s);
    std::vector<double> widths;
    for (auto& st : s->bgs.strips) widths.push_back(st.width);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(s->getChildByName("dayView"), nullptr);
    EXPECT_EQ(s->getChildAt(0), s->bgLayer.get());
    EXPECT_EQ(s->bgLayer->numChildren(), 1);
    auto* sw = s->getChildByName("dayNightSwitcher");
    ASSERT_NE(sw, nullptr);
    // At scroll 0 the switcher stands 160 left of the screen's right edge.
    auto vp = app::ScreenSolution::getInstance()->getViewport(*s);
    EXPECT_NEAR(sw->x(), vp.right() - 160, 1e-6);
    // Scrolled to the right end: the strips over the screen are attached, twice the same.
    s->setX(c.w - s->scrollRect()->width);
    s->update();
    int n = s->bgLayer->numChildren();
    double sx = sw->x();
    s->update();
    EXPECT_EQ(s->bgLayer->numChildren(), n);
    EXPECT_DOUBLE_EQ(sw->x(), sx);
    EXPECT_TRUE(s->bgs.strips.back().view->parent() == s->bgLayer.get());
  }
}
