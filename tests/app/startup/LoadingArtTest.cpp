/*
 * Checks that the loading screen sends its completion event exactly once, at the end of its
 * animation or, when the art has none, without waiting for it.
 */
#include <gtest/gtest.h>

#include "app/AppTest.h"
#include "app/ui/Loading.h"
#include "platform/core/EventLog.h"
#include "platform/timeline/SymbolLibrary.h"

namespace {
class LoadingArtTest : public AppTest {
 protected:
  // The shipped art comes back for the tests after these.
  void TearDown() override {
    platform::SymbolLibrary::instance().clear();
    AppTest::TearDown();
  }
  // The loading screen in a container on the stage, counting "LoadCompleted" there.
  int showAndCount(int frameCount) {
    auto holder = platform::make<platform::Sprite>();
    int done = 0;
    // Listens on the parent, so the event has to bubble up from the loading screen to be counted.
    holder->addEventListener(app::ui::Loading::LOAD_COMPLETED,
                             platform::EventListener::fn(holder.get(), [&](platform::Event&) { ++done; }));
    stage().addChild(holder);
    holder->addChild(app::ui::Loading::create());
    frames(frameCount);
    stage().removeChild(holder.get());
    return done;
  }
};
}  // namespace

TEST_F(LoadingArtTest, ArtWithoutItsAnimationTracesAndTheStartUpGoesOn) {
  // The first art has no "ani" child; the second has one whose symbol is empty.
  for (const char* art : {R"({"ui::Loading": {"children": [{"rect": [0, 0, 10, 10]}]}})",
                          R"({"ui::Loading": {"children": [{"symbol": "Still", "name": "ani"}]}, "Still": {}})"}) {
    SCOPED_TRACE(art);
    // Without this, the first case's trace would satisfy the second.
    platform::EventLog::instance().clear();
    ASSERT_TRUE(platform::SymbolLibrary::instance().loadString(art, "broken-loading.json"));
    EXPECT_EQ(showAndCount(3), 1);
    EXPECT_TRUE(traced("no animation \"ani\""));
  }
}

TEST_F(LoadingArtTest, TheShippedAnimationStillSendsItsOwnEnd) {
  EXPECT_EQ(showAndCount(3), 0);
  EXPECT_FALSE(traced("no animation"));
  // The shipped animation has 135 frames, so 3 are too few and 140 enough.
  EXPECT_EQ(showAndCount(140), 1);
}
