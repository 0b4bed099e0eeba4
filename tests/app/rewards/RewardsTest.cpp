/*
 * Runs the rewards panel and the egg controller through simulated launches and checks what is
 * shown, played and saved. An award enters through show(id): it is saved at once, its slot is
 * lifted out of items onto the panel for the celebration and then put back. An egg enters through
 * check(id) and joins the panel's egg list; the twelfth distinct one brings a medal. The tests
 * work on singletons and one save file, so a new launch means dropping the panel, restarting and
 * opening again, in that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/AppTest.h"
#include "support/AssetContract.h"
#include "app/ScreenSolution.h"
#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"

using app::rewards::CaiDanController;
using app::rewards::RewardsCollection;
using platform::MovieClip;

namespace {
// Medal slots are x1 to x12 and egg slots egg1 to egg12. Frame 1 means not owned and frame 2
// owned, so the tests read ownership off currentFrame().
class RewardsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    open();
  }
  // A launch: the screen fitted and the panel on the stage, as the root has it.
  void open(int w = 1920, int h = 1080) {
    // The design size stays 1920x1080; only update takes the real stage size. The panel is added
    // last, so it joins a stage whose scale and offsets are already set.
    auto ss = app::ScreenSolution::getInstance();
    ss->init(1920, 1080);
    ss->update(w, h);
    panel = RewardsCollection::getInstance();
    stage().addChild(panel);
  }
  // The fixture's own reference goes first, so it cannot keep the old panel alive into the new
  // launch. Slot pointers taken earlier belong to the old panel and must be looked up again.
  void relaunch() {
    panel.reset();
    restart();
    open();
  }
  MovieClip* items() const { return panel->child<MovieClip>("items"); }
  MovieClip* slot(const std::string& name) const {
    if (auto* s = items()->child<MovieClip>(name)) return s;
    return panel->child<MovieClip>(name);  // a slot being celebrated sits on the panel
  }
  platform::DisplayObject* part(const std::string& name) const { return panel->getChildByName(name); }
  platform::DisplayObject* byClass(const std::string& cls) const {
    for (auto& c : panel->children())
      if (c->qualifiedName() == cls) return c.get();
    return nullptr;
  }
  MovieClip* hintContent() const { return panel->child<MovieClip>("hintView")->child<MovieClip>("content"); }
  // Asks the saved state instead of the panel, so a value held only in the panel's memory would
  // not pass.
  platform::Value saved(const std::string& key) const {
    return platform::SavedState::open(RewardsCollection::SAVE_FILE)->get(key);
  }
  // The whole celebration: the pop-up, the effect and the way back.
  void celebrate() { waitMs(2200); }

  std::shared_ptr<RewardsCollection> panel;
};
}  // namespace

TEST_F(RewardsTest, FreshInstallShowsEverySlotNotOwned) {
  EXPECT_FALSE(panel->visible());
  for (int i = 1; i <= 12; ++i) {
    ASSERT_NE(slot("x" + std::to_string(i)), nullptr) << i;
    ASSERT_NE(slot("egg" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(slot("x" + std::to_string(i))->currentFrame(), 1);
    EXPECT_EQ(slot("egg" + std::to_string(i))->currentFrame(), 1);
  }
  EXPECT_EQ(saved("version"), "1.1");
}

TEST_F(RewardsTest, AnAwardIsCelebratedSavedAndRememberedAfterARestart) {
  // The same clip is moved to the panel and back, so this pointer serves throughout; its place and
  // angle are noted for comparison afterwards.
  auto* x5 = slot("x5");
  const double x = x5->x(), y = x5->y(), rot = x5->rotation();
  panel->show(RewardsCollection::MEDAL_GREEN);
  EXPECT_TRUE(panel->visible());
  EXPECT_FALSE(panel->clickable());
  // Already saved when show returns, so leaving during the celebration does not lose the medal.
  EXPECT_EQ(saved("rewards"), platform::Value::array({5}));
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 1);
  EXPECT_FALSE(part("bg")->visible());
  EXPECT_FALSE(part("items")->visible());
  EXPECT_FALSE(part("btnBack")->visible());
  EXPECT_EQ(x5->parent(), panel.get());
  EXPECT_EQ(x5->currentFrame(), 2);
  EXPECT_EQ(x5->x(), 960);
  EXPECT_EQ(x5->y(), 540);
  waitMs(600);
  EXPECT_NEAR(x5->scaleX(), 3, 0.05);  // popped up
  EXPECT_GT(panel->child<MovieClip>("effectMc")->currentFrame(), 1);

  celebrate();
  EXPECT_EQ(x5->parent(), items());
  EXPECT_EQ(x5->x(), x);
  EXPECT_EQ(x5->y(), y);
  EXPECT_EQ(x5->rotation(), rot);
  EXPECT_EQ(x5->scaleX(), 1);
  EXPECT_EQ(panel->celebratedSlot(), nullptr);
  EXPECT_TRUE(part("bg")->visible() && part("items")->visible() && part("btnBack")->visible());
  EXPECT_TRUE(panel->clickable());
  EXPECT_TRUE(panel->visible());  // stays open until the back button

  relaunch();
  EXPECT_TRUE(panel->hasGot(5));
  EXPECT_EQ(slot("x5")->currentFrame(), 2);
  EXPECT_EQ(slot("x4")->currentFrame(), 1);
}

TEST_F(RewardsTest, ASecondAwardPutsTheFirstSlotBackAtOnce) {
  auto* x3 = slot("x3");
  const double x = x3->x(), y = x3->y();
  panel->show(3);
  waitMs(700);  // mid-celebration: big, at the centre
  // This call has to finish the first celebration itself: x3's parent, place and scale are checked
  // before any time passes. Its frame stays 2, because the medal is owned even when its
  // celebration is cut short.
  panel->show(7);
  EXPECT_EQ(x3->parent(), items());
  EXPECT_EQ(x3->x(), x);
  EXPECT_EQ(x3->y(), y);
  EXPECT_EQ(x3->scaleX(), 1);
  EXPECT_EQ(x3->currentFrame(), 2);
  EXPECT_EQ(panel->celebratedSlot(), slot("x7"));
  waitMs(300);
  EXPECT_EQ(x3->x(), x);  // the old slot's tweens are gone
  celebrate();
  EXPECT_EQ(slot("x7")->parent(), items());
  EXPECT_EQ(panel->rewards(), (std::vector<int>{3, 7}));
}

TEST_F(RewardsTest, MedalIdsWithoutASlotAreIgnored) {
  // Slots run from 1 to 12, so these three ids fall outside. 0 is not among them because show(0)
  // is a valid call that opens the panel without an award.
  for (int id : {15, 13, -1}) panel->show(id);
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(panel->rewards().empty());
  EXPECT_EQ(saved("rewards"), platform::Value::array());
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 0);
  EXPECT_TRUE(traced("has no slot"));
}

TEST_F(RewardsTest, SavedListsAreValidatedAndOtherVersionsReset) {
  // In the first case "2" is a string, 3.5 is not whole, 15 and 0 are out of range and the second
  // 4 is a duplicate, which leaves 1, 4 and 12 (12.0 counts as whole). The eggs come back as 12,
  // 7: saved order, not sorted. The second case has a string and an object where lists belong. The
  // last three carry an older version, none, and the number 1.1 instead of the string, and each
  // resets both lists.
  struct Case {
    platform::Value file;
    std::vector<int> rewards, eggs;
  } cases[] = {
      {{{"version", "1.1"}, {"rewards", {1, "2", 3.5, 15, 0, 4, 4, 12.0}}, {"eggs", {12, nullptr, 7, -3}}},
       {1, 4, 12},
       {12, 7}},
      {{{"version", "1.1"}, {"rewards", "1,2"}, {"eggs", {{"n", 1}}}}, {}, {}},
      {{{"version", "1.0"}, {"rewards", {1, 2}}, {"eggs", {3}}}, {}, {}},
      {{{"rewards", {1, 2}}, {"eggs", {3}}}, {}, {}},
      {{{"version", 1.1}, {"rewards", {1}}}, {}, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.file.dump());
    auto f = platform::SavedState::open(RewardsCollection::SAVE_FILE);
    // Cleared first so that no key of the case before lingers, such as the version that the fourth
    // case leaves out.
    f->clear();
    f->update(c.file);
    relaunch();
    EXPECT_EQ(panel->rewards(), c.rewards);
    EXPECT_EQ(panel->eggs(), c.eggs);
    EXPECT_EQ(CaiDanController::getInstance()->owned(), c.eggs);
    EXPECT_EQ(saved("version"), "1.1");
    for (int id : c.rewards) EXPECT_EQ(slot("x" + std::to_string(id))->currentFrame(), 2);
  }
}

TEST_F(RewardsTest, SlotsAnswerTapsOnlyOutsideACelebration) {
  panel->show(2);
  waitMs(300);
  // The same tap is sent again after the celebration and then opens the hint, which shows that
  // this one hit the slot and was refused.
  script("tap 385 290\n");  // medal slot 1
  EXPECT_FALSE(part("hintView")->visible());
  celebrate();
  script("tap 385 290\n");
  EXPECT_TRUE(part("hintView")->visible());
  EXPECT_EQ(hintContent()->currentFrame(), 1);
  script("tap @btnClose\n");
  EXPECT_FALSE(part("hintView")->visible());
  script("tap 1535 905\n");  // egg slot 12
  // Medal 1 shows frame 1 and egg 12 shows frame 24, which fits eggs following the twelve medals:
  // 12 + 12.
  EXPECT_EQ(hintContent()->currentFrame(), 24);
  script("tap @btnClose\ntap @btnBack\n");
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(soundCount("play", "FX_CLOSE_COLLECTION"), 1);

  panel->show(0);
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(panel->clickable());
  EXPECT_TRUE(part("btnBack")->visible());
  EXPECT_NEAR(part("btnBack")->y(), -400, 1e-6);  // 500 up from its place, then it drops in
  EXPECT_EQ(soundCount("play", "FX_OPEN_COLLECTION"), 1);
  waitMs(1200);
  EXPECT_NEAR(part("btnBack")->y(), 100, 1e-6);
}

TEST_F(RewardsTest, TheBannerBandMovesTheBackButtonByItsStagePixels) {
  // Off and on again around the size change, so the panel joins with the new scale, 2048 / 1920 =
  // 16 / 15, and the new offset, (1536 - 1152) / 2 = 192.
  stage().removeChild(panel.get());
  app::ScreenSolution::getInstance()->update(2048, 1536);
  stage().addChild(panel);
  const double without = part("btnBack")->y();
  app::ScreenSolution::getInstance()->onBannerReceived(320, 50);
  // The panel moves down 160 stage pixels, or 160 / (16 / 15) = 150 panel units, so the button's
  // own y grows by 320 - 150 = 170.
  EXPECT_NEAR(part("btnBack")->y() - without, 320 - 160 / (16.0 / 15), 1e-6);
  // The term of the band itself is in stage pixels: the panel moved down by 160 (352 - 192),
  // which its own y pulls back in panel units.
  EXPECT_NEAR(panel->y(), 352, 1e-9);
}

TEST_F(RewardsTest, EggsFourAndEightReplayTheirCelebrationsEveryTime) {
  auto cd = CaiDanController::getInstance();
  cd->check(CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO);
  EXPECT_TRUE(panel->visible());
  ASSERT_NE(byClass("ui::HaiTunHaiBao"), nullptr);
  waitMs(3200);  // the show's content reaches its last frame
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(byClass("ui::HaiTunHaiBao"), nullptr);
  // An egg already owned still replays its show, but it is listed once: two calls give two sounds
  // and eggs() stays {4}.
  cd->check(CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(soundCount("play", "FX_CAI_DAN"), 2);
  EXPECT_EQ(panel->eggs(), std::vector<int>{4});
  EXPECT_EQ(saved("eggs"), platform::Value::array({4}));
  EXPECT_EQ(slot("egg4")->currentFrame(), 2);
  waitMs(3200);

  auto snd = app::sound::SoundCtrller::getInstance();
  snd->showMusic(app::sound::SoundCtrller::MUSIC);
  // Unlike the show before, this one does not end by itself. It holds the music at a tenth, 0.6 *
  // 0.1 = 0.06, and the press has to restore 0.6, stop the sound and remove the show.
  cd->check(CaiDanController::CAI_DAN_GOU_HUO_DANCE);
  EXPECT_TRUE(panel->visible());
  EXPECT_NEAR(snd->bgVolume(), 0.06, 1e-12);
  EXPECT_TRUE(snd->isPlaying("FX_N_PARTY"));
  waitMs(5000);
  EXPECT_TRUE(snd->isPlaying("FX_N_PARTY"));  // until the child presses
  script("down -9999 400 300\nup -9999 400 300\n");
  EXPECT_FALSE(panel->visible());
  EXPECT_NEAR(snd->bgVolume(), 0.6, 1e-12);
  EXPECT_FALSE(snd->isPlaying("FX_N_PARTY"));
  EXPECT_EQ(byClass("ui::GouHuoWanHui"), nullptr);
  cd->check(CaiDanController::CAI_DAN_GOU_HUO_DANCE);
  EXPECT_NEAR(snd->bgVolume(), 0.06, 1e-12);
  EXPECT_EQ(panel->eggs(), (std::vector<int>{4, 8}));
}

// "The first press anywhere" ends the party: on a wide or a tablet stage that includes the
// bands beside or above the design box.
TEST_F(RewardsTest, APressOutsideTheDesignBoxEndsTheParty) {
  // Both presses miss the design box. 2560 wide leaves (2560 - 1920) / 2 = 320 px on each side, so
  // x 20 is in the left band; 2048x1536 leaves 192 px above, so y 30 is in the upper one.
  struct Case {
    int w, h;
    const char* press;
  } cases[] = {{2560, 1080, "20 540"}, {2048, 1536, "1024 30"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.press);
    panel.reset();
    restart(c.w, c.h);
    open(c.w, c.h);
    CaiDanController::getInstance()->check(CaiDanController::CAI_DAN_GOU_HUO_DANCE);
    ASSERT_NE(byClass("ui::GouHuoWanHui"), nullptr);
    script(std::string("down -9999 ") + c.press + "\nup -9999 " + c.press + "\n");
    EXPECT_EQ(byClass("ui::GouHuoWanHui"), nullptr);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(app::sound::SoundCtrller::getInstance()->isPlaying("FX_N_PARTY"));
  }
}

TEST_F(RewardsTest, TheTwelfthEggAwardsTheExplorerOnce) {
  auto cd = CaiDanController::getInstance();
  // Twelve calls but only ten distinct eggs, with 4 and 8 held back. If calls were counted instead
  // of eggs, the medal would come here.
  for (int n : {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 1, 12}) cd->check(n);
  EXPECT_FALSE(panel->hasGot(RewardsCollection::MEDAL_EXPLORER));
  cd->check(13);  // no slot: ignored
  cd->check(0);
  EXPECT_EQ(panel->eggs().size(), 10u);
  cd->check(4);
  EXPECT_FALSE(panel->hasGot(RewardsCollection::MEDAL_EXPLORER));
  // The twelfth distinct egg. It has a show of its own, yet it is the medal in x4 that is being
  // celebrated when the call returns.
  cd->check(8);
  EXPECT_TRUE(panel->hasGot(RewardsCollection::MEDAL_EXPLORER));
  EXPECT_EQ(panel->celebratedSlot(), slot("x4"));
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 1);
  cd->check(8);
  cd->check(4);
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 1);
  EXPECT_EQ(panel->rewards(), std::vector<int>{4});
  EXPECT_EQ(saved("eggs").size(), 12u);
}

// Broken art must not leave the panel up with nothing to press.
TEST_F(RewardsTest, BrokenArtNeverLeavesThePanelStuck) {
  auto& lib = platform::SymbolLibrary::instance();
  // The egg show now has one frame and no content, and items has only x1. The relaunch is needed
  // because the panel from SetUp was built before this art was loaded.
  lib.loadString(R"({"ui::HaiTunHaiBao": {"frames": 1},
                     "ui::RewardsItems": {"frames": 1, "children": [{"symbol": "ui::MedalSlot1", "name": "x1"}]}})");
  relaunch();
  // Without content there is no last frame to wait for, so the panel has to be down again when
  // this call returns.
  CaiDanController::getInstance()->check(CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(byClass("ui::HaiTunHaiBao"), nullptr);
  panel->show(RewardsCollection::MEDAL_PUZZLE);  // no slot x9 in this art
  EXPECT_TRUE(panel->hasGot(RewardsCollection::MEDAL_PUZZLE));
  waitMs(1200);
  EXPECT_TRUE(part("btnBack")->visible());
  EXPECT_TRUE(part("items")->visible());
  script("tap @btnBack\n");
  EXPECT_FALSE(panel->visible());
  // The library is shared, so the shipped art goes back for later tests. Only EXPECT checks stand
  // above, and a failed one still gets here.
  lib.loadFile(platform::SymbolLibrary::defaultDirectory() + "/app.json");
}

TEST_F(RewardsTest, EveryArtTheCodeAsksForIsThere) {
  EXPECT_TRUE(AssetContract("ui::RewardsCollection")
                  .child("bg")
                  .child("items")
                  .child("btnBack")
                  .child("effectMc")
                  .child("hintView/content")
                  .child("hintView/btnClose")
                  .check());
  for (int i = 1; i <= 12; ++i) {
    EXPECT_TRUE(AssetContract("ui::RewardsCollection").child("items/x" + std::to_string(i)).check());
    EXPECT_TRUE(AssetContract("ui::RewardsCollection").child("items/egg" + std::to_string(i)).check());
    EXPECT_TRUE(AssetContract("ui::MedalSlot" + std::to_string(i)).frames(2).check());
    EXPECT_TRUE(AssetContract("ui::EggSlot" + std::to_string(i)).frames(2).check());
  }
  EXPECT_TRUE(AssetContract("ui::RewardHintContent").totalFrames(24).check());
  EXPECT_TRUE(AssetContract("ui::HaiTunHaiBao").child("content").check());
  EXPECT_TRUE(AssetContract("ui::GouHuoWanHui").check());
  EXPECT_TRUE(AssetContract("ui::Loading").child("ani").check());
  EXPECT_TRUE(AssetContract("ui::LoadingAnimation").totalFrames(135).check());
  EXPECT_TRUE(AssetContract("ui::StartScene").frames(2).check());
  EXPECT_TRUE(AssetContract("ui::NetworkMessage").totalFrames(3).check());
  EXPECT_TRUE(AssetContract("ui::NewDownloadMessage").totalFrames(3).check());
  EXPECT_TRUE(AssetContract("TPL_CLICK_EFFECT").check());
  EXPECT_TRUE(AssetContract::everyClassBuilds());
}

TEST_F(RewardsTest, ACollectionOfAnotherVersionIsKeptAsideBeforeTheReset) {
  auto f = platform::SavedState::open(RewardsCollection::SAVE_FILE);
  f->update({{"version", "1.0"}, {"rewards", {1, 2}}, {"eggs", {3}}});
  // The old collection is expected whole under the same path plus .old. It is read straight from
  // disk, because the saved state by then holds only the reset lists.
  const std::string kept = f->path() + ".old";
  relaunch();
  EXPECT_TRUE(panel->rewards().empty());
  EXPECT_EQ(saved("version"), "1.1");
  EXPECT_EQ(saved("rewards"), platform::Value::array());
  std::ifstream in(kept);
  std::stringstream ss;
  ss << in.rdbuf();
  auto old = platform::Value::parse(ss.str(), nullptr, false);
  EXPECT_EQ(old["version"], "1.0");
  EXPECT_EQ(old["rewards"], platform::Value::array({1, 2}));
  EXPECT_TRUE(traced("kept as")) << "the reset says where the old file went";
}

TEST_F(RewardsTest, HugeOrFractionalSavedIdsAreDroppedWithoutOverflow) {
  auto f = platform::SavedState::open(RewardsCollection::SAVE_FILE);
  // 1.8446744073709552e19 is 2 to the 64th. Converting a double to an integer type that cannot
  // hold it is undefined in C++, so the range has to be tested before the cast. The valid 3 and 4
  // after the bad values must still load.
  f->update({{"version", "1.1"}, {"rewards", {1e300, -1e300, 2.5, 3}}, {"eggs", {1.8446744073709552e19, 4}}});
  relaunch();
  EXPECT_EQ(panel->rewards(), std::vector<int>{3});
  EXPECT_EQ(panel->eggs(), std::vector<int>{4});
}
