/*
 * Holds the art library to the names the cartoon screens use, then draws those screens to PNG
 * files. The contract test builds one list of child paths, text fields or frame counts per symbol
 * and judges it when check() runs, so it needs neither a stage nor a service. The drawing test
 * does need the fixture's stage: it puts the list, the player, the parent gate and the network
 * monitor up in turn and saves a shot of each. Because all of them share that stage, the player is
 * removed and the gate hidden before the next shot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cartoons/CartoonsViews.h"
#include "cartoons/GameCenter.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/NetworkMonitor.h"
#include "cartoons/ParentCheck.h"
#include "cartoons/ViewParts.h"
#include "platform/render/Renderer.h"
#include "support/AssetContract.h"

namespace {

TEST(CartoonArt, HoldsWhatTheCodeAsksFor) {
  auto& lib = platform::SymbolLibrary::instance();
  // The library is one shared instance for the whole process, so it may already be loaded by an
  // earlier test. The guard lets this test run alone as well as after others without loading the
  // art twice.
  if (!lib.has("ui::NetworkMonitor")) lib.loadDirectory(platform::SymbolLibrary::defaultDirectory());
  // A slash steps into a nested child: hintView/retryBtn means retryBtn inside hintView.
  EXPECT_TRUE(AssetContract("ui::NetworkMonitor")
                  .child("bg").child("btnClose").child("hintView/retryBtn").child("waitView")
                  .text("loadingProgressView/loadedTxt").text("loadingProgressView/totalTxt")
                  .text("loadingProgressView/progressTxt").child("loadingProgressView/progressBar")
                  .check());
  EXPECT_TRUE(AssetContract("NetMonBar").frames(100).check());
  EXPECT_TRUE(AssetContract("cartoons.res::MovieViews").child("movieList").child("moviesView").child("newMovieHint").check());
  AssetContract list("cartoons.res::MovieListView");
  list.child("bg").child("content/cover/title").child("content/intro").child("content/btnBack")
      .child("content/movieList/toBeContinued/txt");
  for (int i = 1; i <= 2; ++i) list.child("content/groupList/b" + std::to_string(i) + "/bg").text("content/groupList/b" + std::to_string(i) + "/txt");
  // Item names count from 1, so this asks for item1 to item24, each with its own background, name
  // and time field.
  for (int i = 1; i <= 24; ++i) {
    const std::string item = "content/movieList/item" + std::to_string(i);
    list.child(item + "/bg").child(item + "/nameView").text(item + "/timeTxt");
  }
  EXPECT_TRUE(list.check());
  EXPECT_TRUE(AssetContract("MovieItemBg").frames(2).check());
  EXPECT_TRUE(AssetContract("MovieTitle").frames(2).check());
  AssetContract screen("cartoons.res::MoviesScreen");
  screen.child("bg").child("btnBack").child("vplayer/vpBg").child("vplayer/loading").child("movieList/listBg");
  for (auto* n : {"ctrlBarBg", "playMc", "btnFullScreen", "thumb", "pbarBg", "progressBar", "pbarMask"})
    screen.child(std::string("vplayer/ctrlBar/") + n);
  screen.text("vplayer/ctrlBar/timeTxt");
  // The list beside the player has its own ten items, separate from the 24 of the list screen.
  for (int i = 1; i <= 10; ++i) {
    const std::string item = "movieList/item" + std::to_string(i);
    screen.child(item + "/bg").child(item + "/nameView").text(item + "/timeTxt");
  }
  EXPECT_TRUE(screen.check());
  EXPECT_TRUE(AssetContract("PlayMc").frames(2).check());
  EXPECT_TRUE(AssetContract("FullScreenBtn").frames(2).check());
  EXPECT_TRUE(AssetContract("ThumbBg").frames(2).check());
  EXPECT_TRUE(AssetContract("MovieName1").frames(3).check());
  EXPECT_TRUE(AssetContract("cartoons.res::NewMovieHint").child("txt").child("btnVideo").child("btnClose").check());
  AssetContract gate("cartoons.res::ParentCheckView");
  gate.child("btnBack").child("content/bg").child("content/txtAskParents").text("content/inputView/add1")
      .text("content/inputView/add2").text("content/inputView/answerView/numTxt");
  for (int i = 1; i <= 5; ++i) gate.text("content/option" + std::to_string(i) + "/numTxt");
  EXPECT_TRUE(gate.check());
  EXPECT_TRUE(AssetContract("GateAsk").frames(3).check());
  EXPECT_TRUE(AssetContract("cartoons.res::ParentCenterView").child("bg").child("btnBack").child("content/contentView/privacy").check());
  EXPECT_TRUE(AssetContract("ParentButtons").frames(3).check());
  AssetContract games("cartoons.res::GameCenterView");
  games.child("bg").child("btnClose").child("content/covers").child("content/btnDownload")
      .child("content/rateView/doulike").child("content/rateView/btnRate").child("content/apps/app1/desc").child("content/apps/app1/dl");
  EXPECT_TRUE(games.check());
  EXPECT_TRUE(AssetContract("GameCovers").frames(3).check());
}

// Shots of the screens for a look (build/<dir>/cartoon-shots/).
class ShotTest : public CartoonsViewsTest {
 protected:
  // Shots land under the working directory. The save is checked with EXPECT because ASSERT returns
  // without a value and so cannot be used in a function that returns a string.
  std::string shot(const std::string& name) {
    auto dir = std::filesystem::current_path() / "cartoon-shots";
    std::filesystem::create_directories(dir);
    auto path = (dir / (name + ".png")).string();
    EXPECT_TRUE(platform::saveStagePNG(stage(), path));
    return path;
  }
};

TEST_F(ShotTest, ScreensDraw) {
  auto mc = loadFeature(20);
  mc->show();
  frames(2);
  EXPECT_TRUE(std::filesystem::exists(shot("list")));
  mc->playVideo(3);
  waitMs(2000);
  EXPECT_TRUE(std::filesystem::exists(shot("player")));
  // The player goes off the stage here, or it would still be there when the gate is drawn.
  cartoons::MoviePlay::getInstance()->view()->parent()->removeChild(cartoons::MoviePlay::getInstance()->view().get());
  auto gate = cartoons::ParentCheck::getInstance();
  auto v = platform::ClassRegistry::instance().create("cartoons.res::ParentCheckView");
  host_->addChild(v);
  gate->init(v);
  // The action is empty because nobody answers the gate in this test.
  gate->show(cartoons::ParentCheck::Action());
  EXPECT_TRUE(std::filesystem::exists(shot("gate")));
  // The gate stays a child of the host and is only hidden, which is enough to keep it out of the
  // monitor's shot.
  v->setVisible(false);
  auto monitor = cartoons::NetworkMonitor::getInstance();
  host_->addChild(monitor);
  monitor->show();
  monitor->setProgress(300, 1000);
  if (auto* p = cartoons::part(monitor.get(), "loadingProgressView")) p->setVisible(true);
  EXPECT_TRUE(std::filesystem::exists(shot("monitor")));
}

}  // namespace
