// The asset-contract helper: it passes on art that has what the code asks for, and its
// failures say what is missing; the platform's demo art meets its own contract.
#include "support/AssetContract.h"

#include "TimelineTest.h"

using namespace platform;

namespace {

// The symbols fail at different depths on purpose. ui::Shop has its "items" child on frames 2 and
// 3 only, ui::Shelf holds an instance of ui::Gone, which is not defined here, and ui::Broken has a
// frame count that cannot be built.
const char* kLib = R"({
  "ui::Shop": { "frames": 3, "labels": { "open": 2 }, "children": [
      { "symbol": "ui::Shelf", "name": "items", "frames": [2, 3] },
      { "text": "Shop", "name": "title" },
      { "rect": [0, 0, 5, 5], "name": "box" } ] },
  "ui::Shelf": { "children": [ { "circle": [0, 0, 4], "name": "x1" }, { "symbol": "ui::Gone", "name": "ghost" } ] },
  "ui::Broken": { "frames": -1 }
})";

class AssetContractTest : public TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    load(kLib);
  }
};

TEST_F(AssetContractTest, PassesWhenTheArtHasWhatTheCodeNeeds) {
  // The path "items/x1" steps through the shelf instance into the shelf's own children. It names
  // no frame and passes although the shelf is absent on frame 1; with a frame, as in
  // child("items", 2), the child has to be there on that one.
  EXPECT_TRUE(AssetContract("ui::Shop")
                  .child("items/x1")
                  .child("items", 2)
                  .child("box")
                  .text("title")
                  .frames(3)
                  .totalFrames(3)
                  .label("open", 2)
                  .check());
}

TEST_F(AssetContractTest, FailuresSayWhatIsMissing) {
  struct Case {
    AssetContract contract;
    std::vector<std::string> pieces;
  };
  // "box" is a plain rectangle, so a path cannot go on below it and it cannot stand in for a text.
  // "items/ghost/a" gets as far as the ghost, whose symbol ui::Gone is undefined, and the message
  // names that symbol rather than the path alone.
  Case cases[] = {
      {AssetContract("ui::Nope"), {"no symbol", "ui::Nope"}},
      {AssetContract("ui::Broken"), {"ui::Broken", "does not build"}},
      {AssetContract("ui::Shop").child("items/x2"), {"items/x2", "no child \"x2\"", "ui::Shelf"}},
      {AssetContract("ui::Shop").child("items", 1), {"no child \"items\"", "on frame 1"}},
      {AssetContract("ui::Shop").child("box/inner"), {"\"box\" is not a symbol instance"}},
      {AssetContract("ui::Shop").child("items/ghost/a"), {"ui::Gone", "missing or broken"}},
      {AssetContract("ui::Shop").text("box"), {"\"box\" is not a text"}},
      {AssetContract("ui::Shop").frames(5), {"has 3 frames", "frame 5"}},
      {AssetContract("ui::Shop").totalFrames(4), {"has 3 frames", "expected 4"}},
      {AssetContract("ui::Shop").label("shut"), {"no label \"shut\""}},
      {AssetContract("ui::Shop").label("open", 3), {"\"open\" is on frame 2, expected 3"}},
  };
  for (auto& c : cases) {
    auto r = c.contract.check();
    EXPECT_FALSE(r);
    std::string msg = r.message();
    // Each piece is looked for by itself, so the wording around the pieces and their order may
    // change without breaking a case.
    for (auto& p : c.pieces) EXPECT_NE(msg.find(p), std::string::npos) << "'" << p << "' not in: " << msg;
  }
}

TEST_F(AssetContractTest, EveryRegisteredClassBuildsOrTheFailureNamesIt) {
  struct ShopClass : MovieClip {};
  // Registering the class is what makes ui::Shop one of the symbols that everyClassBuilds() tries.
  ClassRegistry::instance().add<ShopClass>("ui::Shop");
  auto ok = AssetContract::everyClassBuilds();
  // ui::Shop's shelf holds an instance of a missing symbol.
  EXPECT_FALSE(ok);
  EXPECT_NE(std::string(ok.message()).find("ui::Gone"), std::string::npos) << ok.message();

  // The second load adds to the library: ui::Shop stays, and an empty ui::Gone is enough for the
  // ghost. ui::Broken is still there too, but this test registers no class for it.
  load(R"({"ui::Gone": {}})", "more.json");
  EXPECT_TRUE(AssetContract::everyClassBuilds());
}

TEST_F(AssetContractTest, DemoArtMeetsItsContract) {
  ASSERT_TRUE(SymbolLibrary::instance().loadFile(SymbolLibrary::defaultDirectory() + "/platform-demo.json"));
  EXPECT_TRUE(AssetContract("demo::Scene").child("btnPlay").child("sun").frames(24).label("idle", 24).check());
  EXPECT_TRUE(AssetContract("demo::Button").totalFrames(2).label("up", 1).label("down", 2).check());
  EXPECT_TRUE(traces().empty()) << allTraces();

  auto scene = create("demo::Scene");
  ASSERT_NE(scene, nullptr);
  int ready = 0;
  scene->addEventListener("DemoReady", EventListener::fn(nullptr, [&](Event&) { ++ready; }));
  // From frame 1 it takes 23 steps to reach 24. The steps left over would move the scene on, or
  // dispatch DemoReady again, if it did not stop there.
  frames(30);
  EXPECT_EQ(scene->currentFrame(), 24);
  EXPECT_FALSE(scene->isPlaying());
  EXPECT_EQ(ready, 1);
  auto* btn = scene->child<MovieClip>("btnPlay");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->currentFrame(), 1);
  EXPECT_TRUE(traces().empty()) << allTraces();
}

}  // namespace
