// A fresh start in the same process forgets every single instance of the world and the counters
// of the run, so that no test sees what an earlier one left (the overlays and the popcorn and
// beach counters once outlived the world's tests).
#include <memory>

#include "engine/overlays/Overlays.h"
#include "world/WorldTest.h"
#include "world/biaoyanguan/PopCorn.h"
#include "world/outdoor/BeachFinds.h"

using engine::overlays::LionPlay;
using engine::overlays::MousePlay;
using engine::overlays::TreasureMap;

class FreshStartTest : public WorldTest {};

TEST_F(FreshStartTest, ForgetsEverySingleInstanceAndTheRunsCounters) {
  startWorld();
  auto map = TreasureMap::getInstance();
  game_->effectLayer->addChild(map);
  ASSERT_TRUE(map->isShown());
  std::weak_ptr<void> gone[] = {map, LionPlay::getInstance(), MousePlay::getInstance(), game_,
                                engine::PersonPanel::getInstance(), app::Ticker::getInstance()};
  world::biaoyanguan::BaoMiHua::eatenCount = 2;
  world::outdoor::ShaTanItem::defs = {"ui.shiwai::ShaTanItem1"};
  engine::Person::foodsEaten = 4;
  app::GameData::fishes = {"fish"};
  map.reset();
  game_.reset();

  dropStage();
  fresh();
  makeStage(1920, 1080);

  for (auto& w : gone) EXPECT_TRUE(w.expired());
  EXPECT_FALSE(TreasureMap::getInstance()->isShown());
  EXPECT_EQ(world::biaoyanguan::BaoMiHua::eatenCount, 0);
  EXPECT_TRUE(world::outdoor::ShaTanItem::defs.empty());
  EXPECT_EQ(engine::Person::foodsEaten, 0);
  EXPECT_TRUE(app::GameData::fishes.empty());
  // The world comes up again on the new stage.
  startWorld();
  EXPECT_EQ(game_->stage(), &stage());
}
