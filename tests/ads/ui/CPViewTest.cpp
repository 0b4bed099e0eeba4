#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/CPManager.h"
#include "ads/ui/CPView.h"
#include "ads/ui/IconItem.h"
#include "app/Clips.h"

using ads::CPManager;
using ads::ui::CPView;
using ads::ui::IconItem;

namespace {

class CPViewTest : public AdsTest {
 protected:
  std::shared_ptr<CPView> view;

  void open(int w = 1920, int h = 1080) {
    pose("ios-phone");
    services(w, h);
    view = app::makeClip<CPView>(CPView::CLASS_NAME);
    stage().addChild(view);
  }
  // A feed of n icons, each linking to https://apps.test/<i> (pictures from nowhere).
  static void icons(int n) {
    std::string s = R"({"baseUrl":"","apps":[)";
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"({"icon":"i.png","link":"https://apps.test/)" + std::to_string(i) + R"("})";
    CPManager::getInstance()->readFeed(s + "]}");
  }
  double listY() const { return view->list()->y(); }
  // A stage point on item i's centre.
  platform::Point itemPoint(int i) const {
    auto& it = view->items()[size_t(i)];
    return view->list()->localToGlobal({it->x(), it->y()});
  }
  std::string at(const platform::Point& p) const { return std::to_string(p.x) + " " + std::to_string(p.y); }
  void drag(double fromY, double toY, int steps) {
    const double x = view->localToGlobal({105, 0}).x;
    script("down -9999 " + std::to_string(x) + " " + std::to_string(fromY));
    for (int k = 1; k <= steps; ++k) {
      frames(1);
      script("move -9999 " + std::to_string(x) + " " + std::to_string(fromY + (toY - fromY) * k / steps));
    }
  }
  void release(double y) { script("up -9999 " + std::to_string(view->localToGlobal({105, 0}).x) + " " + std::to_string(y)); }
};

// The column's place and stretch follow the screen's full height: a banner band changes
// nothing of them.
TEST_F(CPViewTest, HugsTheRightEdgeAndRunsTheFullScreenHeight) {
  struct Case {
    int w, h;
    double banner;  // reported banner height at 1024 wide, 0 for none
  };
  for (Case c : {Case{1920, 1080, 0}, Case{1280, 1080, 0}, Case{2048, 1536, 0}, Case{2048, 1536, 90}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " banner " + std::to_string(c.banner));
    fresh();
    open(c.w, c.h);
    auto ss = app::ScreenSolution::getInstance();
    if (c.banner > 0) ss->onBannerReceived(1024, c.banner);
    const double sy = c.h / 1080.0, k = sy / ss->scale;
    EXPECT_DOUBLE_EQ(view->scaleX(), ss->scale);
    EXPECT_DOUBLE_EQ(view->x(), c.w - 220 * ss->scale);
    EXPECT_DOUBLE_EQ(view->y(), 10 * sy);
    auto* footer = view->getChildByName("footer");
    EXPECT_DOUBLE_EQ(view->getChildByName("maskView")->y(), 57 * k);
    EXPECT_DOUBLE_EQ(footer->y(), 1019.25 * k);
    EXPECT_DOUBLE_EQ(view->getChildByName("bg")->scaleY(), k);
    // From near the top to near the bottom of the screen, whatever its shape.
    EXPECT_LT(view->getChildByName("bg")->getBounds(nullptr).y, 0.05 * c.h);
    EXPECT_NEAR(footer->getBounds(nullptr).bottom(), c.h, 0.05 * c.h);
    EXPECT_DOUBLE_EQ(view->list()->x(), view->getChildByName("maskView")->x() + 85);
    EXPECT_EQ(view->list()->mask().get(), view->getChildByName("maskView"));
  }
}

TEST_F(CPViewTest, ShowsOnlyWithIconsAndPlacesThemDownTheList) {
  open();
  EXPECT_FALSE(view->visible());
  CPManager::getInstance()->readFeed(R"({"baseUrl":"","apps":[]})");
  EXPECT_FALSE(view->visible());
  icons(3);
  EXPECT_TRUE(view->visible());
  ASSERT_EQ(view->items().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    auto& it = view->items()[size_t(i)];
    EXPECT_DOUBLE_EQ(it->x(), 0);
    EXPECT_DOUBLE_EQ(it->y(), 145 + 165 * i);
    EXPECT_DOUBLE_EQ(it->scaleX(), 150.0 / 190.0);
  }
  // Three icons fit the window: the list has nowhere to scroll.
  EXPECT_EQ(view->maxY(), 0);
  EXPECT_EQ(view->minY(), 0);
  view->setShown(false);
  EXPECT_FALSE(view->visible());
  view->setShown(true);
  EXPECT_TRUE(view->visible());
  icons(12);
  EXPECT_DOUBLE_EQ(view->minY(), view->getChildByName("maskView")->height() - (145 + 165 * 12) + 100);
}

TEST_F(CPViewTest, IconsBelowTheScreenLoadOnlyWhenADragBringsThemNear) {
  open();
  icons(10);
  std::vector<int> asked;
  auto status = [&] {
    std::vector<int> s;
    for (auto& it : view->items()) s.push_back(it->status());
    return s;
  };
  // Bottom of the screen in list space is 1070: items with y - 90 above it ask.
  EXPECT_EQ(status(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 1, 1, 1}));
  drag(900, 500, 8);
  release(500);
  EXPECT_DOUBLE_EQ(listY(), -400);
  EXPECT_EQ(status(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
}

TEST_F(CPViewTest, PullingPastAnEndMovesAtHalfSpeedAndSpringsBackExactly) {
  open();
  icons(10);
  drag(300, 500, 4);
  // The first step starts at the top rest; every step after it is past the bound.
  EXPECT_DOUBLE_EQ(listY(), 50 + 3 * 25);
  release(500);
  EXPECT_EQ(view->springSpeed(), -1);
  // 1 unit per millisecond of the frame clock.
  frames(1);
  EXPECT_NEAR(125 - listY(), 1000.0 / 24, 1.5);
  waitMs(200);
  EXPECT_EQ(listY(), view->maxY());
  EXPECT_EQ(view->springSpeed(), 0);

  // Past the other end: back up to minY exactly.
  drag(1000, 100, 9);
  release(100);
  ASSERT_LT(listY(), view->minY());
  EXPECT_EQ(view->springSpeed(), 1);
  waitMs(2000);
  EXPECT_EQ(listY(), view->minY());
  EXPECT_EQ(view->springSpeed(), 0);
}

TEST_F(CPViewTest, AShortTapOpensTheIconAndLongerGesturesDoNot) {
  open();
  icons(3);
  const auto p = itemPoint(1);
  script("down -9999 " + at(p) + "\nwait 300\nup -9999 " + at({p.x, p.y + 40}));
  EXPECT_EQ(links(), std::vector<std::string>{"https://apps.test/1"});

  script("down -9999 " + at(p) + "\nwait 600\nup -9999 " + at(p));
  script("down -9999 " + at(p) + "\nmove -9999 " + at({p.x, p.y + 120}) + "\nup -9999 " + at({p.x, p.y + 120}));
  EXPECT_EQ(links().size(), 1u);
  // Between the icons is no icon.
  const auto q = itemPoint(0), r = itemPoint(1);
  script("tap " + at({q.x, (q.y + r.y) / 2}));
  EXPECT_EQ(links().size(), 1u);
}

TEST_F(CPViewTest, AnEmptySlotNeverLoadsAndTakesNoTap) {
  open();
  CPManager::getInstance()->readFeed(R"({"baseUrl":"","apps":[{"icon":"a.png","link":""},{"icon":"b.png","link":"https://apps.test/b"}]})");
  EXPECT_EQ(view->items()[0]->status(), 0);
  EXPECT_EQ(view->items()[1]->status(), 2);
  script("tap " + at(itemPoint(0)));
  EXPECT_TRUE(links().empty());
}

}  // namespace
