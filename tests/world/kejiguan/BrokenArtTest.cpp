// Art that lacks bones, a board, slots or pieces: the games trace what is missing and play
// with what is there.
#include "world/kejiguan/KejiguanTest.h"

using platform::Point;
using world::kejiguan::KongLongGu;
using world::kejiguan::PuzzleGame;

// Runs the real games on small incomplete art. Two test class names are bound to the game classes,
// loadArt defines symbols under those same names, and make() joins the two, so the names must
// match in both places.
class BrokenArtTest : public KejiguanTest {
 protected:
  void registerClasses(platform::ClassRegistry& reg) override {
    KejiguanTest::registerClasses(reg);
    reg.add<KongLongGu>("test.kejiguan::ThreeBones");
    reg.add<PuzzleGame>("test.kejiguan::HalfPuzzle");
  }
  // The skeleton has bones 1, 3 and 4 only. The puzzle has one board, with slots o1 and o3, and
  // three pieces, of which only o1_1 has both a board and a slot.
  static void loadArt() {
    platform::SymbolLibrary::instance().loadString(R"({
      "test.kejiguan::Bone": { "children": [ { "rect": [-40, -20, 80, 40], "fill": "#eeeeee" } ] },
      "test.kejiguan::ThreeBones": { "children": [
        { "name": "b1", "symbol": "test.kejiguan::Bone", "at": [0, 0] },
        { "name": "b3", "symbol": "test.kejiguan::Bone", "at": [200, 0] },
        { "name": "b4", "symbol": "test.kejiguan::Bone", "at": [400, 0] } ] },
      "test.kejiguan::Board": { "children": [
        { "name": "o1", "symbol": "test.kejiguan::Bone", "at": [50, 50] },
        { "name": "o3", "symbol": "test.kejiguan::Bone", "at": [150, 150] } ] },
      "test.kejiguan::HalfPuzzle": { "children": [
        { "name": "puzzle1", "symbol": "test.kejiguan::Board", "at": [0, 0] },
        { "name": "o1_1", "symbol": "test.kejiguan::Bone", "at": [100, 400] },
        { "name": "o1_2", "symbol": "test.kejiguan::Bone", "at": [300, 400] },
        { "name": "o2_1", "symbol": "test.kejiguan::Bone", "at": [500, 400] } ] } })",
                                                   "broken-kejiguan.json");
  }
  template <class T>
  std::shared_ptr<T> make(const std::string& cls, Point at) {
    loadArt();
    // The cast gives null both when nothing was created and when the class is of another type; the
    // caller's ASSERT then ends the test.
    auto g = std::dynamic_pointer_cast<T>(platform::ClassRegistry::instance().create(cls));
    EXPECT_TRUE(g);
    if (!g) return nullptr;
    g->setX(at.x), g->setY(at.y);
    holder->addChild(g);
    return g;
  }
};

TEST_F(BrokenArtTest, ASkeletonOfThreeBonesFallsAndRebuildsWithThem) {
  auto s = make<KongLongGu>("test.kejiguan::ThreeBones", {300, 200});
  ASSERT_TRUE(s);
  // The gaps are traced while the skeleton is being made, before anything touches it.
  EXPECT_TRUE(traced("no bone b2"));
  EXPECT_TRUE(traced("no bone b5"));
  // Pressing and releasing one bone without moving it is enough to bring down all three.
  auto p = grabPoint(*s->bone(3));
  down(1, p);
  up(1, p);
  waitMs(4000);
  EXPECT_FALSE(s->isComplete());
  for (int n : {1, 3, 4}) {
    auto r = s->bone(n)->getBounds(s.get());
    EXPECT_NEAR(r.y + r.height, KongLongGu::FLOOR, 1e-6) << n;
  }
  // Back home by finger.
  auto q = grabPoint(*s->bone(4));
  down(2, q);
  // The finger keeps its distance from the bone's origin, so the origin arrives at (410, 10), 10
  // units off its home at (400, 0) on both axes. The y of 0 checked next shows that it snaps home
  // while the finger is still down.
  move(2, s->localToGlobal({400 + 10, 10}) + (q - s->bone(4)->localToGlobal({0, 0})));
  EXPECT_EQ(s->bone(4)->y(), 0);
  EXPECT_EQ(soundCount(KongLongGu::FX_RIGHT), 1);
}

TEST_F(BrokenArtTest, AHalfPuzzlePlacesThePiecesThatHaveSlots) {
  auto g = make<PuzzleGame>("test.kejiguan::HalfPuzzle", {300, 100});
  ASSERT_TRUE(g);
  EXPECT_TRUE(traced("no board puzzle2"));
  EXPECT_TRUE(traced("puzzle1 has no slot o2"));
  EXPECT_TRUE(traced("no piece o1_3"));
  struct Case {
    int i, j;
    Point target;
    bool fits;
  } cases[] = {{1, 1, {50, 50}, true}, {1, 2, {50, 150}, false}, {2, 1, {50, 150}, false}};
  for (auto& c : cases) {
    auto& p = *g->piece(c.i, c.j);
    auto grab = grabPoint(p);
    // The finger's offset from the piece's origin, in the game's coordinates. Adding it to the
    // target brings the origin, not the grabbed point, onto the target.
    auto off = g->globalToLocal(grab) - Point{p.x(), p.y()};
    down(3, grab);
    auto f = g->localToGlobal(c.target + off);
    move(3, f);
    up(3, f);
    // A placed piece is hidden, so visibility tells whether it fitted.
    EXPECT_EQ(!p.visible(), c.fits) << c.i << "_" << c.j;
  }
  EXPECT_EQ(g->placedCount(), 1);
  // Pieces that missed must let go of their finger too, not only the one that was placed.
  EXPECT_TRUE(g->drags().empty());
}
