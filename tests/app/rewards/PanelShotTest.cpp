/*
 * Opens the rewards collection and its celebrations in a running app and saves pictures of them. A
 * test first prepares the save file where it needs particular contents, then starts to the title,
 * triggers the display and waits for the moment to capture. The picture checks cover only that
 * saving succeeds; how the pictures look is left to the viewer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppTest.h"
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/render/Renderer.h"

using app::rewards::RewardsCollection;

// Pictures of the open collection for people to look at (written to shots/ in the working
// folder): owned and not-owned slots side by side, in each language, and a hint.
class PanelShotTest : public AppTest {};

TEST_F(PanelShotTest, TheOpenCollectionInEachLanguage) {
  std::filesystem::create_directories("shots");
  struct Case {
    const char* language;
    const char* file;
  } cases[] = {{"en-US", "shots/app-collection-en.png"},
               {"zh-CN", "shots/app-collection-zh-CN.png"},
               {"zh-TW", "shots/app-collection-zh-TW.png"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.language);
    restart();
    // Language and save file are set after the restart and before the app starts, so each round
    // begins with its own.
    platform::Settings::instance().set("language", c.language);
    auto f = platform::SavedState::open(RewardsCollection::SAVE_FILE);
    f->update({{"version", "1.1"}, {"rewards", {1, 3, 7, 12}}, {"eggs", {2, 5, 9, 10, 11}}});
    startToTitle();
    auto panel = RewardsCollection::getInstance();
    panel->show(0);
    waitMs(1500);
    EXPECT_TRUE(platform::saveStagePNG(stage(), c.file));
    EXPECT_TRUE(panel->clickable());
  }
  // The loop's last round is still open, so this taps the zh-TW panel. The hint's content uses the
  // slot number as its frame, and medal 9 is not among the saved 1, 3, 7 and 12.
  script("tap 845 470 1\n");  // medal slot 9
  EXPECT_EQ(RewardsCollection::getInstance()->child<platform::MovieClip>("hintView")->child<platform::MovieClip>("content")->currentFrame(), 9);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-collection-hint-zh-TW.png"));
}

TEST_F(PanelShotTest, TheOpenCollectionOnATabletStage) {
  std::filesystem::create_directories("shots");
  // A 4:3 stage, to show the layout on a squarer screen.
  restart(2048, 1536);
  auto f = platform::SavedState::open(RewardsCollection::SAVE_FILE);
  f->update({{"version", "1.1"}, {"rewards", {2, 5}}, {"eggs", {1, 4, 8}}});
  startToTitle();
  RewardsCollection::getInstance()->show(0);
  waitMs(1500);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-collection-2048x1536.png"));
}

TEST_F(PanelShotTest, AMedalMidCelebration) {
  std::filesystem::create_directories("shots");
  startToTitle();
  RewardsCollection::getInstance()->show(RewardsCollection::MEDAL_SHOW);
  waitMs(700);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-collection-award.png"));
}

TEST_F(PanelShotTest, TheTwoEggCelebrations) {
  std::filesystem::create_directories("shots");
  startToTitle();
  auto cd = app::rewards::CaiDanController::getInstance();
  cd->check(app::rewards::CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO);
  waitMs(1000);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-egg-dolphin-seal.png"));
  waitMs(2500);
  cd->check(app::rewards::CaiDanController::CAI_DAN_GOU_HUO_DANCE);
  waitMs(500);
  EXPECT_TRUE(platform::saveStagePNG(stage(), "shots/app-egg-campfire.png"));
}
