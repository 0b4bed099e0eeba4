// The bench: where characters sit and objects lie, the push-aside chain and the fall-off.
#include "app/Constant.h"
#include "engine/EngineTest.h"
#include "engine/base/BaseLongChair.h"
#include "engine/base/InteractiveObj.h"
#include "engine/events/DragEvent.h"

using app::Constant;
using engine::base::BaseLongChair;
using engine::base::InteractiveObj;
using engine::events::DragEvent;
using engine::vo::TouchedPointItem;

namespace {
// Drops again what the bench lets go, like the world view: here, onto the plain world.
struct Road : platform::Object {
  std::vector<std::pair<platform::DisplayObject*, engine::IDropHandler*>> drops;
  std::shared_ptr<platform::Sprite> world;
  BaseLongChair* bench = nullptr;
  void onDrop(platform::Event& e) {
    auto& d = static_cast<DragEvent&>(e);
    drops.emplace_back(d.touchedPointItem->view.get(), d.lastHandler());
    // The bench is asked and must not take it back.
    EXPECT_EQ(bench->findHandler(*d.touchedPointItem, d.lastHandler()), nullptr);
    auto v = d.touchedPointItem->view;
    auto p = v->parent()->localToGlobal({v->x(), v->y()});
    world->addChild(v);
    v->setX(p.x), v->setY(p.y);
  }
};
}  // namespace

class Bench : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bench = create<BaseLongChair>(BaseLongChair::CLASS_NAME);
    ASSERT_TRUE(bench);
    bench->setX(800), bench->setY(600);
    world_->addChild(bench);
    road = platform::make<Road>();
    road->world = world_;
    road->bench = bench.get();
    world_->addEventListener(DragEvent::DRAG_DROP, platform::EventListener(road.get(), &Road::onDrop));
  }
  // A character 80 wide and 120 high standing on its origin, at (x, y) in the bench's space.
  std::shared_ptr<InteractiveObj> person(double x, double y, double w = 80) {
    auto o = platform::make<InteractiveObj>();
    o->type = Constant::TYPE_PERSON;
    o->graphics.beginFill(0x9575cd);
    o->graphics.drawRect(-w / 2, -120, w, 120);
    o->setX(bench->x() + x), o->setY(bench->y() + y);
    world_->addChild(o);
    return o;
  }
  std::shared_ptr<InteractiveObj> box(double x, double y, double w = 60, double h = 40) {
    auto o = platform::make<InteractiveObj>();
    o->graphics.beginFill(0x446688);
    o->graphics.drawRect(0, 0, w, h);
    o->setX(bench->x() + x), o->setY(bench->y() + y);
    world_->addChild(o);
    return o;
  }
  void drop(const std::shared_ptr<InteractiveObj>& o) {
    TouchedPointItem item(o);
    ASSERT_EQ(bench->findHandler(item), bench.get());
    bench->handleDrop(item);
  }
  void settle() { waitMs(1500); }
  std::shared_ptr<BaseLongChair> bench;
  std::shared_ptr<Road> road;
};

TEST_F(Bench, ZoneTable) {
  const auto h = bench->hitRect();
  EXPECT_EQ(h, platform::Rectangle(-200, -100, 400, 56));
  struct Case {
    bool isPerson;
    double x, y;
    bool taken;
  } cases[] = {
      {true, 0, 0, true},       // bottom 0
      {true, 0, -87, true},     // bottom on the upper bound
      {true, 0, -88, false},
      {true, 0, 50, true},
      {true, 0, 51, false},
      {true, -250, 0, true},    // right edge -210
      {true, -251, 0, false},
      {true, 248, 0, true},     // left edge 208
      {true, 249, 0, false},
      {false, 0, -80, true},    // overlaps the seat's area
      {false, -260, -80, false},  // right edge -200: touches only
      {false, 0, -44, false},   // top on the area's bottom
      {false, 0, -83, true},
  };
  for (auto& c : cases) {
    auto o = c.isPerson ? person(c.x, c.y) : box(c.x, c.y);
    TouchedPointItem item(o);
    EXPECT_EQ(bench->findHandler(item) == bench.get(), c.taken)
        << (c.isPerson ? "person at " : "box at ") << c.x << "," << c.y;
    world_->removeChild(o.get());
  }
  // The depth sort keys the bench 20 units higher than it is drawn.
  auto drawn = bench->getBounds(world_.get());
  EXPECT_DOUBLE_EQ(bench->depthRect(world_.get())->bottom(), drawn.bottom() - 20);
}

TEST_F(Bench, CharactersSitAtTheirOriginAndObjectsLieOnTheSeat) {
  auto p = person(-180, 30);  // too far left: at least 61 units inside
  drop(p);
  EXPECT_EQ(p->parent(), &bench->holder());
  settle();
  EXPECT_DOUBLE_EQ(p->x(), -200 + 61);
  EXPECT_NEAR(p->y(), 4.4, 1e-9);
  auto q = person(190, -60);  // too far right: at least 50 inside
  drop(q);
  settle();
  EXPECT_DOUBLE_EQ(q->x(), 200 - 50);
  EXPECT_NEAR(q->y(), 4.4, 1e-9);
  auto b = box(170, -90);  // right edge 230: back inside, centre at y -43
  drop(b);
  settle();
  auto r = b->getValidRect(&bench->holder());
  EXPECT_DOUBLE_EQ(r.right(), 200 - 0) << "b ended at " << r.x;
  EXPECT_DOUBLE_EQ((r.top() + r.bottom()) / 2, -43);
}

TEST_F(Bench, ASecondCharacterPushesTheSitterAsideByTheOverlapPlusFive) {
  auto sitter = person(0, 0);
  drop(sitter);
  settle();
  ASSERT_DOUBLE_EQ(sitter->x(), 0);
  // The newcomer lands overlapping the sitter's right half by 30 units.
  auto newcomer = person(-50, 0);
  drop(newcomer);
  settle();
  // Sitter's rectangle (-40..40) against the newcomer's (-90..-10): it lies right of it.
  EXPECT_DOUBLE_EQ(sitter->x(), 0 + 30 + 5);
  EXPECT_DOUBLE_EQ(newcomer->x(), -50);
  EXPECT_TRUE(road->drops.empty());
}

TEST_F(Bench, APushedChainMovesOnInTheSameDirectionAndEachIsPushedOnce) {
  // Three sitters 5 units apart.
  auto a = person(-100, 0), b = person(-15, 0), c = person(70, 0);
  for (auto& s : {a, b, c}) drop(s);
  settle();
  ASSERT_DOUBLE_EQ(b->x(), -15);
  ASSERT_DOUBLE_EQ(c->x(), 70);
  // A newcomer over a's left half: a goes right (by the overlap plus 5), then b and c each go
  // 5 units right of the one before.
  auto n = person(-130, 0);
  drop(n);
  settle();
  EXPECT_DOUBLE_EQ(a->x(), -45);
  EXPECT_DOUBLE_EQ(b->x(), 40);
  EXPECT_DOUBLE_EQ(c->x(), 125);
  EXPECT_DOUBLE_EQ(n->x(), -130);
  EXPECT_TRUE(road->drops.empty());
}

TEST_F(Bench, ASitterPushedPastTheEndSlidesOffAndIsDroppedAgain) {
  auto c = person(180, 0);
  drop(c);
  settle();
  ASSERT_DOUBLE_EQ(c->x(), 150) << "kept 50 inside the right end";
  auto d = box(60, -80, 40, 40);  // lies on the seat left of the sitter, after it in the list
  drop(d);
  settle();
  // A wide newcomer on the sitter's spot: the sitter's left edge goes 5 right of it, x 275,
  // past 247; the box behind it in the list is still pushed in the same wave.
  auto n = person(150, 0, 160);
  drop(n);
  settle();
  EXPECT_DOUBLE_EQ(d->getValidRect(&bench->holder()).x, 60 - 35);
  ASSERT_EQ(road->drops.size(), 1u);
  EXPECT_EQ(road->drops[0].first, c.get());
  EXPECT_EQ(road->drops[0].second, bench.get());
  EXPECT_EQ(c->parent(), world_.get()) << "dropped again through the world view";
  EXPECT_DOUBLE_EQ(c->x(), bench->x() + 275);
  EXPECT_EQ(n->parent(), &bench->holder());
}

TEST_F(Bench, AnObjectPushedOffTheSeatFallsOffAndEachIsPushedOnce) {
  auto a = box(100, -80, 60, 40);  // 100..160 on the seat
  drop(a);
  settle();
  auto n = box(90, -80, 60, 40);  // overlaps a's left: a is pushed right past the seat's end
  drop(n);
  ASSERT_EQ(road->drops.size(), 1u);
  EXPECT_EQ(road->drops[0].first, a.get());
  EXPECT_EQ(road->drops[0].second, bench.get());
}
