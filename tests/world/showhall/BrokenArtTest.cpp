// Show-hall fixtures whose art lacks children: each traces what is missing, refuses what it
// cannot hold (so nothing is left hanging under the finger) and plays with the rest.
#include "world/showhall/ShowHallTest.h"

using platform::Point;

// Puts real fixture classes onto test symbols whose art is one plain box, so the named children
// the classes look up are absent. registerClasses ties the test names to the classes, and bare()
// loads the symbols, creates a fixture and sets it on the hall floor. The tests then release
// things over it and read two results: the trace, and the parent the thing ends up with.
class BrokenArtTest : public ShowHallTest {
 protected:
  void registerClasses(platform::ClassRegistry& reg) override {
    // The base registers first, so the hall's own classes stay available to the fixtures and props
    // used here. The names added below must match the symbol keys in bare().
    ShowHallTest::registerClasses(reg);
    reg.add<byg::HaiBao>("test.byg::BareSeal");
    reg.add<byg::FishTong>("test.byg::BareBucket");
    reg.add<byg::BeautyC>("test.byg::BareChair");
    reg.add<byg::ZuanQuan>("test.byg::LoneStand");
    reg.add<byg::PopCornShop>("test.byg::BareShop");
  }
  template <class T>
  std::shared_ptr<T> bare(const std::string& cls, Point at) {
    // The symbols are loaded before create() so that the art is known when the fixture is built.
    // The box is nested as an unnamed child, which gives a fixture something to be hit on but
    // nothing to find by name.
    platform::SymbolLibrary::instance().loadString(R"({
      "test.byg::Box": { "children": [ { "rect": [-60, -60, 120, 120], "fill": "#888888" } ] },
      "test.byg::BareSeal": { "frames": 4, "children": [ { "rect": [-60, -60, 120, 120], "fill": "#777777" } ] },
      "test.byg::BareBucket": { "children": [ { "symbol": "test.byg::Box" } ] },
      "test.byg::BareChair": { "children": [ { "symbol": "test.byg::Box" } ] },
      "test.byg::LoneStand": { "children": [ { "symbol": "test.byg::Box" } ] },
      "test.byg::BareShop": { "children": [ { "symbol": "test.byg::Box" } ] } })",
                                                   "broken-showhall.json");
    auto o = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(cls));
    EXPECT_TRUE(o) << cls;
    // EXPECT_TRUE does not stop the test, so a failed creation returns null here and callers must
    // assert the result before using it.
    if (!o) return nullptr;
    o->setX(at.x), o->setY(at.y);
    inside().addChild(o);
    return o;
  }
};

TEST_F(BrokenArtTest, ASealWithoutEatingOrTrickArtStillEatsAndGivesTheBallBack) {
  auto s = bare<byg::HaiBao>("test.byg::BareSeal", {1500, 700});
  ASSERT_TRUE(s);
  EXPECT_TRUE(traced("no eat animation"));
  auto fish = make("ui.biaoyanguan::Fish");
  releaseAt(fish, *s, {-71, 37});
  EXPECT_FALSE(fish->visible());  // sent home
  auto ball = make("ui.biaoyanguan::Ball1");
  releaseAt(ball, *s, {-82, -40});
  EXPECT_TRUE(traced("no trick animation"));
  EXPECT_EQ(s->currentFrame(), 1);
  EXPECT_TRUE(ball->visible());
  EXPECT_NE(ball->parent(), s.get());
}

TEST_F(BrokenArtTest, FixturesWithoutTheirPartsRefuseWhatTheyCannotHold) {
  // The boxes reach 60 to each side, so the bucket covers x 3190 to 3310 and the chair 3390 to
  // 3510; a release over one cannot touch the other.
  auto bucket = bare<byg::FishTong>("test.byg::BareBucket", {3250, 480});
  auto chair = bare<byg::BeautyC>("test.byg::BareChair", {3450, 480});
  auto shop = bare<byg::PopCornShop>("test.byg::BareShop", {400, 800});
  ASSERT_TRUE(bucket && chair && shop);
  EXPECT_TRUE(traced("no popcorn2"));
  auto fish = make("ui.biaoyanguan::Fish");
  releaseAt(fish, *bucket, {0, 0});
  EXPECT_EQ(fish->parent(), &inside()) << fish->parent()->name;
  EXPECT_TRUE(traced("no container in the fish bucket"));
  auto p = person(3);
  releaseAt(p, *chair, {51, 17});
  EXPECT_NE(p->parent(), chair.get());
  EXPECT_TRUE(p->visible());
  EXPECT_TRUE(traced("no picture p"));
  // A stand without a counter picture still seats a vendor.
  auto v = person(5);
  // The point (100, 100) lies outside the drawn box, which ends at 60, and the stand must still
  // take the vendor.
  releaseAt(v, *shop, {100, 100});
  EXPECT_EQ(v->parent(), &shop->personContainer());
}

TEST_F(BrokenArtTest, AHoopStandWithoutAPoolLetsTheDolphinGoOn) {
  // bare() would add the stand to the floor, where the real pool is. A holder of its own leaves it
  // with no pool among its siblings.
  auto holder = platform::make<platform::Sprite>();
  inside().addChild(holder);
  auto stand = std::dynamic_pointer_cast<byg::ZuanQuan>(platform::ClassRegistry::instance().create("test.byg::LoneStand"));
  ASSERT_TRUE(stand);
  stand->setX(400), stand->setY(300);
  holder->addChild(stand);
  engine::vo::TouchedPointItem item(dolphin);
  EXPECT_FALSE(stand->canAcceptItem(item));
  EXPECT_TRUE(traced("no pool beside the hoop stand"));
}
