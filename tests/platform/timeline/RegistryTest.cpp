// The class registry: registered classes with and without art, plain clips from art alone,
// missing names, families of names, and classes of named children.
#include "TimelineTest.h"
#include "platform/core/EventLog.h"

using namespace platform;

namespace {

// Checks how the class registry joins two sources under one name: a C++ class registered in code
// and an art entry loaded from JSON. The fixture fills both before a test runs; the tests then
// create clips by name and inspect their type, children, frames, drawing and traces. Small clip
// classes record what they could already see inside constructed(), which is how build order is
// proved. Registry and library are shared singletons, so the tests rely on the fixture's set-up
// clearing them first.
const char* kLib = R"({
  "ui::Shop": { "frames": 3, "children": [
      { "symbol": "ui::Shelf", "name": "shelf", "at": [5, 0] },
      { "symbol": "ui::Plain", "name": "plain" } ] },
  "ui::Shelf": { "frames": 2, "children": [ { "rect": [0, 0, 50, 10], "name": "board" } ] },
  "ui::Plain": { "frames": 4 },
  "ui.hats::Hat1": { "base": "HatTemplate", "params": { "c": "#ff0000" } },
  "ui.hats::Hat2": { "base": "HatTemplate", "params": { "c": "#00ff00" } },
  "HatTemplate": { "children": [ { "ellipse": [0, 0, 20, 10], "fill": "$c" } ] }
})";

class Shop : public MovieClip {
 public:
  // Recorded inside constructed(), since a check made after create() returns could not tell
  // whether the child was there in time.
  bool sawShelf = false;
  int constructedCalls = 0;
  void constructed() override {
    ++constructedCalls;
    sawShelf = getChildByName("shelf") != nullptr;
    // Holds the clip on frame 1 of 3, so the test can see that a stop made during construction
    // outlasts the build.
    stop();
  }
};

class Shelf : public MovieClip {
 public:
  DisplayObject* boardAtConstruction = nullptr;
  void constructed() override { boardAtConstruction = getChildByName("board"); }
};

class Hat : public MovieClip {};

class CodeOnly : public MovieClip {
 public:
  // No library entry has this class's name, so this rectangle is all the clip shows.
  void constructed() override { graphics.drawRect(0, 0, 3, 3); }
};

// Link-safe registration: a function the program calls, as each game module provides.
void registerTestClasses(ClassRegistry& r) {
  r.add<Shop>("ui::Shop");
  r.add<Shelf>("ui::Shelf");
  // One C++ class goes under two names. The order matters: a Hat made without the registry reports
  // the first name, so Hat1 must be added before Hat2.
  for (int n = 1; n <= 2; ++n) r.add<Hat>("ui.hats::Hat" + std::to_string(n));
  r.add<CodeOnly>("game::CodeOnly");
}

class RegistryTest : public TimelineTest {
 protected:
  void SetUp() override {
    // The base set-up empties the library and the registry, so it has to run before the load and
    // the registration below.
    TimelineTest::SetUp();
    load(kLib);
    registerTestClasses(ClassRegistry::instance());
  }
};

TEST_F(RegistryTest, RegisteredClassGetsItsArtAndChildrenBeforeConstructed) {
  auto& reg = ClassRegistry::instance();
  EXPECT_TRUE(reg.hasClass("ui::Shop"));
  EXPECT_TRUE(reg.hasSymbol("ui::Shop"));
  auto shop = reg.create<Shop>("ui::Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->constructedCalls, 1);
  EXPECT_TRUE(shop->sawShelf);
  EXPECT_FALSE(shop->isPlaying());
  EXPECT_EQ(shop->currentFrame(), 1);
  EXPECT_EQ(shop->totalFrames(), 3);
  EXPECT_EQ(shop->qualifiedName(), "ui::Shop");
  EXPECT_EQ(shop->symbolName(), "ui::Shop");

  // Named children are made through the registry: their classes apply.
  auto* shelf = shop->child<Shelf>("shelf");
  ASSERT_NE(shelf, nullptr);
  EXPECT_NE(shelf->boardAtConstruction, nullptr);
  EXPECT_EQ(shelf->x(), 5);
  EXPECT_EQ(shelf->qualifiedName(), "ui::Shelf");
  auto* plain = shop->child<MovieClip>("plain");
  ASSERT_NE(plain, nullptr);
  // Compares the exact dynamic type; child<MovieClip> alone would also accept a subclass.
  EXPECT_EQ(typeid(*plain), typeid(MovieClip));
  EXPECT_EQ(plain->qualifiedName(), "ui::Plain");
  EXPECT_EQ(plain->totalFrames(), 4);
}

TEST_F(RegistryTest, ArtOnlyClassOnlyAndMissing) {
  auto& reg = ClassRegistry::instance();
  auto plain = reg.create("ui::Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(reg.hasClass("ui::Plain"));
  EXPECT_EQ(plain->qualifiedName(), "ui::Plain");

  auto code = reg.create<CodeOnly>("game::CodeOnly");
  ASSERT_NE(code, nullptr);
  EXPECT_FALSE(reg.hasSymbol("game::CodeOnly"));
  EXPECT_EQ(code->totalFrames(), 1);
  EXPECT_EQ(code->qualifiedName(), "game::CodeOnly");
  EXPECT_EQ(code->ownGraphics(), &code->graphics) << "without art, code's drawing is the clip's own";

  // Emptied before each failing create, so the trace found afterwards can only come from that
  // call.
  EventLog::instance().clear();
  EXPECT_EQ(reg.create("ui::Nothing"), nullptr);
  EXPECT_NE(traceWith({"ui::Nothing"}), "") << allTraces();

  EventLog::instance().clear();
  // The name exists but makes a Shelf, so asking for a Shop yields null and a trace instead of a
  // wrongly typed pointer.
  EXPECT_EQ(reg.create<Shop>("ui::Shelf"), nullptr);
  EXPECT_NE(traceWith({"ui::Shelf", "not of the class"}), "") << allTraces();
}

TEST_F(RegistryTest, FamiliesAreJustNames) {
  auto& reg = ClassRegistry::instance();
  for (int n = 1; n <= 2; ++n) {
    auto hat = reg.create<Hat>("ui.hats::Hat" + std::to_string(n));
    ASSERT_NE(hat, nullptr) << n;
    EXPECT_EQ(hat->qualifiedName(), "ui.hats::Hat" + std::to_string(n));
    ASSERT_NE(hat->ownGraphics(), nullptr);
    // The colour comes through the template: Hat1 passes c as #ff0000, the ellipse's fill "$c"
    // takes it, and the first drawn item holds 0xff0000.
    EXPECT_EQ(hat->ownGraphics()->items()[0].fill, n == 1 ? 0xff0000u : 0x00ff00u);
  }
  // Neither art nor a class has this name; its likeness to Hat1 and Hat2 counts for nothing.
  EXPECT_EQ(reg.create("ui.hats::Hat3"), nullptr);
  // A class made directly in code still reports the name it was registered under first.
  EXPECT_EQ(make<Hat>()->qualifiedName(), "ui.hats::Hat1");
  EXPECT_EQ(make<Shop>()->qualifiedName(), "ui::Shop");
  EXPECT_NE(make<MovieClip>()->qualifiedName(), "");
}

TEST_F(RegistryTest, RemoveAndCustomFactories) {
  auto& reg = ClassRegistry::instance();
  // Takes away only the class. The art entry stays in the library, so the shop's child is still
  // built, but as a MovieClip that the cast to Shelf rejects.
  reg.remove("ui::Shelf");
  auto shop = reg.create<Shop>("ui::Shop");
  EXPECT_EQ(shop->child<Shelf>("shelf"), nullptr);
  EXPECT_NE(shop->child<MovieClip>("shelf"), nullptr) << "the art alone still makes a plain clip";

  int made = 0;
  reg.addFactory("ui::Plain", [&] {
    ++made;
    return make<MovieClip>();
  });
  EXPECT_TRUE(reg.hasClass("ui::Plain"));
  auto plain = reg.create("ui::Plain");
  EXPECT_EQ(made, 1);
  // The factory returned a bare clip; its 4 frames come from the art of the same name, applied
  // after the factory ran.
  EXPECT_EQ(plain->totalFrames(), 4);

  // A factory that yields null makes create() return null and leave a trace with the name.
  reg.addFactory("ui::Null", [] { return std::shared_ptr<MovieClip>(); });
  EventLog::instance().clear();
  EXPECT_EQ(reg.create("ui::Null"), nullptr);
  EXPECT_NE(traceWith({"ui::Null"}), "");
}

}  // namespace

namespace {

// Construction code that moves its clip on: the target frame's children exist at once; its
// script runs once the whole build is done, in place of frame 1's.
class Opener : public MovieClip {
 public:
  bool boxAtOnce = false;
  std::vector<int> scripts;
  void constructed() override {
    addFrameScript(1, [this] { scripts.push_back(1); });
    addFrameScript(2, [this] { scripts.push_back(2); });
    // Jumps during the build. Only script 2 may run, and only after constructed() has returned,
    // hence the empty list checked below.
    gotoAndStop(2);
    boxAtOnce = getChildByName("box") != nullptr;
    EXPECT_TRUE(scripts.empty());
  }
};

TEST_F(RegistryTest, ConstructedMayGoToAnotherFrame) {
  load(R"({"ui::Opener": {"frames": 2, "children": [{"rect": [0, 0, 1, 1], "name": "box", "frames": 2}]}})");
  ClassRegistry::instance().add<Opener>("ui::Opener");
  auto o = ClassRegistry::instance().create<Opener>("ui::Opener");
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->boxAtOnce);
  EXPECT_EQ(o->scripts, (std::vector<int>{2}));
  EXPECT_EQ(o->currentFrame(), 2);
}

TEST_F(RegistryTest, InstanceFieldsApply) {
  // ui::Plain comes from the set-up's fixture, so this second load must add to the library and not
  // replace it.
  load(R"({
    "ui::Holder": { "children": [
      { "symbol": "ui::Plain", "name": "p", "at": [3, 4], "scale": 2, "rotation": 90, "alpha": 0.5,
        "visible": false, "inputOff": true, "frame": 3 },
      { "symbol": "ui::Plain", "name": "q", "scaleX": 0.5, "scaleY": 3 } ] }
  })");
  auto h = create("ui::Holder");
  auto* p = h->child<MovieClip>("p");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x(), 3);
  EXPECT_EQ(p->y(), 4);
  // A single "scale" sets both axes; the second child gives each axis its own value.
  EXPECT_EQ(p->scaleX(), 2);
  EXPECT_EQ(p->scaleY(), 2);
  EXPECT_EQ(p->rotation(), 90);
  EXPECT_EQ(p->alpha(), 0.5);
  EXPECT_FALSE(p->visible());
  EXPECT_FALSE(p->mouseEnabled);
  EXPECT_FALSE(p->mouseChildren);
  // A "frame" field both moves the clip to that frame and stops it. The second child has none and
  // keeps playing.
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_FALSE(p->isPlaying());
  auto* q = h->child<MovieClip>("q");
  EXPECT_EQ(q->scaleX(), 0.5);
  EXPECT_EQ(q->scaleY(), 3);
  EXPECT_TRUE(q->isPlaying());
  EXPECT_TRUE(q->mouseEnabled);
}

}  // namespace
