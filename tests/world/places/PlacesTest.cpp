// Entering and leaving the places: the fade and its timing, drags ended at full black, door
// arrivals, the per-scene records of the characters, the back button, the interstitial on the
// way out, the medal for all five places and the pirate ship's reveal.
#include "world/places/PlacesTest.h"

#include "app/rewards/RewardsCollection.h"
#include "engine/base/DarkLayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Stage.h"

using engine::GameApp;
using platform::Point;

TEST_F(PlacesTest, EntersEachPlaceAtItsEntryPositionAndComesBackOutdoorsWhereItLeft) {
  struct Case {
    const char* id;
    const char* cls;
    double centreX, width;
  } cases[] = {{"biaoyanguan", "ui.stores::BiaoYanGuan", 1869, 4234},
               {"kejiguan", "ui.stores::KeJiGuan", 1272, 4818},
               {"shangdian", "ui.stores::ShangDian", 2473, 4070},
               {"haidi", "ui.stores::HaiDi", 1346, 4206},
               {"haidaochuan", "ui.stores::HaiDaoChuan", 1404, 3445}};
  startPlaces();
  game_->moveFloors(-3000);
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    ASSERT_NE(store(), nullptr);
    EXPECT_EQ(store()->qualifiedName(), c.cls);
    EXPECT_EQ(game_->storeName, c.id);
    EXPECT_DOUBLE_EQ(store()->x(), 960 - c.centreX);
    ASSERT_TRUE(store()->scrollRect());
    EXPECT_DOUBLE_EQ(store()->scrollRect()->width, c.width);
    EXPECT_EQ(store()->parent(), game_->storeLayer.get());
    EXPECT_EQ(game_->curStoreDark()->parent(), game_->storeDarkLayer.get());
    EXPECT_DOUBLE_EQ(game_->curStoreDark()->x(), store()->x());
    EXPECT_EQ(game_->floor()->parent(), nullptr);
    EXPECT_FALSE(game_->view->visible());
    EXPECT_FALSE(game_->viewDarkLayer->visible());
    // Its own scroll window: from its right end to its left end, no further.
    game_->moveFloors(-100000);
    EXPECT_DOUBLE_EQ(store()->x(), 1920 - c.width);
    EXPECT_DOUBLE_EQ(game_->curStoreDark()->x(), 1920 - c.width);
    game_->moveFloors(100000);
    EXPECT_DOUBLE_EQ(store()->x(), 0);
    auto* kept = store();
    leave();
    EXPECT_EQ(game_->curStore(), nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(game_->floor()->parent(), game_->view.get());
    EXPECT_TRUE(game_->view->visible());
    EXPECT_DOUBLE_EQ(game_->floor()->x(), -3000);
    // The view is kept and entered again at its entry position.
    enter(c.id);
    EXPECT_EQ(store(), kept);
    EXPECT_DOUBLE_EQ(store()->x(), 960 - c.centreX);
    leave();
  }
}

TEST_F(PlacesTest, FadesToBlackChangesSceneThenFadesBack) {
  startPlaces();
  double t0 = platform::Clock::instance().now();
  auto until = [&](double ms) { waitMs(t0 + ms - platform::Clock::instance().now()); };
  // One frame of the 24 a second moves the fade by a twelfth.
  const double frame = 1.0 / 12 + 1e-6;
  enter("kejiguan", false);
  EXPECT_TRUE(game_->darkLayer->visible());
  EXPECT_DOUBLE_EQ(game_->darkLayer->alpha(), 0);
  until(250);
  EXPECT_NEAR(game_->darkLayer->alpha(), 0.5, frame);
  EXPECT_EQ(game_->curStore(), nullptr);
  // No pan starts while the fade is shown.
  script("down 3 900 600");
  script("move 3 700 600");
  EXPECT_FALSE(game_->pan().isSliding());
  script("up 3 700 600");
  until(560);  // past 0.5 s: full black, and the place is there
  EXPECT_DOUBLE_EQ(game_->darkLayer->alpha(), 1);
  ASSERT_NE(store(), nullptr);
  until(780);  // still in the 0.3 s pause at black
  EXPECT_DOUBLE_EQ(game_->darkLayer->alpha(), 1);
  until(1050);  // half way back
  EXPECT_NEAR(game_->darkLayer->alpha(), 0.5, frame);
  EXPECT_TRUE(game_->darkLayer->visible());
  until(1360);
  EXPECT_FALSE(game_->darkLayer->visible());
  EXPECT_DOUBLE_EQ(game_->darkLayer->alpha(), 0);
}

TEST_F(PlacesTest, DragsRunningAtFullBlackLandOnTheSceneBeingLeft) {
  startPlaces();
  auto spy = place<Spy>(ground(), ground().globalToLocal({800, 900}));
  script("down 1 " + at(*spy));
  script("move 1 900 850");
  ASSERT_EQ(game_->dragedArr().size(), 1u);
  enter("shangdian", false);
  waitMs(400);
  EXPECT_EQ(spy->count("Handled"), 0);  // the drag goes on during the fade
  waitMs(200);
  EXPECT_EQ(spy->count("DragStop"), 1);
  EXPECT_EQ(spy->count("Handled"), 1);
  EXPECT_TRUE(game_->dragedArr().empty());
  EXPECT_EQ(spy->parent(), &ground());
  ASSERT_NE(store(), nullptr);
  // The lifted finger afterwards changes nothing.
  script("up 1 900 850");
  EXPECT_EQ(spy->count("Handled"), 1);
}

TEST_F(PlacesTest, CharactersThroughDoorsStandSideBySideFromTheArrivalPoint) {
  startPlaces();
  auto two = person(2), three = person(3);
  request("PersonInDoor", {{"store", "biaoyanguan"}}, two);
  waitMs(200);
  // Another door during the same fade: along with it, to the same place.
  request("PersonInDoor", {{"store", "kejiguan"}}, three);
  waitMs(FULL_FADE_MS);
  ASSERT_NE(store(), nullptr);
  EXPECT_EQ(game_->storeName, "biaoyanguan");
  EXPECT_EQ(two->parent(), &inside());
  EXPECT_EQ(three->parent(), &inside());
  EXPECT_DOUBLE_EQ(two->x(), 1440);
  EXPECT_DOUBLE_EQ(two->y(), 406);
  EXPECT_DOUBLE_EQ(three->x(), 1440 + two->width());
  EXPECT_DOUBLE_EQ(three->y(), 406);
  EXPECT_TRUE(game_->personInDoors.empty());
  // Everyone else waits in the tray, but for character 12 on the hall's trainer platform.
  EXPECT_EQ(tray()->persons().size(), 10u);
  EXPECT_FALSE(inTray(12));
  EXPECT_TRUE(store()->contains(person(12).get()));
  leave();
  EXPECT_TRUE(inTray(2));
  EXPECT_TRUE(inTray(3));
}

TEST_F(PlacesTest, EachSceneKeepsItsOwnRecordOfTheCharacters) {
  startPlaces();
  putIn(ground(), 5, {3000, 800});
  enter("shangdian");
  EXPECT_NE(person(5)->parent(), &ground());
  EXPECT_EQ(tray()->persons().size(), 13u);
  putIn(inside(), 7, {2000, 700});
  game_->moveFloors(-800);
  leave();
  EXPECT_EQ(person(5)->parent(), &ground());
  EXPECT_DOUBLE_EQ(person(5)->x(), 3000);
  EXPECT_DOUBLE_EQ(person(5)->y(), 800);
  EXPECT_TRUE(inTray(7));  // it was in the tray when the player went in
  putIn(ground(), 7, {4000, 700});

  enter("shangdian");
  EXPECT_DOUBLE_EQ(store()->x(), 960 - 2473);
  EXPECT_EQ(person(7)->parent(), &inside());
  EXPECT_DOUBLE_EQ(person(7)->x(), 2000);
  EXPECT_TRUE(inTray(5));
  // Another place has a record of its own, made on its first entry.
  leave();
  EXPECT_EQ(person(7)->parent(), &ground());
  EXPECT_DOUBLE_EQ(person(7)->x(), 4000);
  enter("haidi");
  EXPECT_TRUE(inTray(7));
  EXPECT_TRUE(inTray(5));
  leave();
  EXPECT_DOUBLE_EQ(person(5)->x(), 3000);
}

TEST_F(PlacesTest, ALaterArrivalLeavesItsOldPlaceInThatScene) {
  startPlaces();
  enter("shangdian");
  auto* shop = &inside();
  putIn(*shop, 7, {2000, 700});
  leave();
  ASSERT_TRUE(inTray(7));
  request("PersonInDoor", {{"store", "shangdian"}}, person(7));
  waitMs(FULL_FADE_MS);
  EXPECT_EQ(person(7)->parent(), shop);
  EXPECT_DOUBLE_EQ(person(7)->x(), 2496);
  EXPECT_DOUBLE_EQ(person(7)->y(), 800);
  for (auto& c : shop->children()) EXPECT_NE(c->name, "personHolder");
  EXPECT_FALSE(inTray(7));
  EXPECT_EQ(tray()->persons().size(), 12u);
}

TEST_F(PlacesTest, BackButtonAndInterstitialFollowTheScene) {
  startPlaces();
  game_->back2Hall();  // outdoors there is nothing to leave
  waitMs(FULL_FADE_MS);
  EXPECT_TRUE(services_->calls.empty());
  EXPECT_FALSE(game_->darkLayer->visible());
  enter("haidaochuan", false);
  waitMs(300);
  EXPECT_TRUE(services_->calls.empty());  // entering asks for no interstitial
  waitMs(FULL_FADE_MS);
  EXPECT_EQ(services_->calls, (std::vector<std::string>{"showBack"}));
  game_->back2Hall();
  // The interstitial is asked for as the way back starts, the button hides at full black.
  EXPECT_EQ(services_->calls, (std::vector<std::string>{"showBack", "inter"}));
  waitMs(FULL_FADE_MS);
  EXPECT_EQ(services_->calls, (std::vector<std::string>{"showBack", "inter", "hideBack"}));
}

TEST_F(PlacesTest, ABackPressDuringTheFadeBackStartsAFreshFade) {
  startPlaces();
  enter("kejiguan", false);
  waitMs(900);  // fading back
  ASSERT_NE(store(), nullptr);
  game_->back2Hall();
  EXPECT_DOUBLE_EQ(game_->darkLayer->alpha(), 0);
  waitMs(FULL_FADE_MS);
  EXPECT_EQ(game_->curStore(), nullptr);
  EXPECT_FALSE(game_->darkLayer->visible());
  EXPECT_EQ(game_->enteredStores, std::vector<std::string>{"kejiguan"});
}

TEST_F(PlacesTest, TheFifthDifferentPlaceAwardsTheShoppingMedal) {
  startPlaces();
  using app::rewards::RewardsCollection;
  auto medals = RewardsCollection::getInstance();
  ASSERT_FALSE(medals->hasGot(RewardsCollection::MEDAL_SHOPPING));
  for (const char* id : {"biaoyanguan", "kejiguan", "biaoyanguan", "shangdian", "haidi"}) {
    enter(id);
    leave();
  }
  EXPECT_EQ(game_->enteredStores.size(), 4u);
  EXPECT_FALSE(medals->hasGot(RewardsCollection::MEDAL_SHOPPING));
  enter("haidaochuan");
  EXPECT_TRUE(medals->hasGot(RewardsCollection::MEDAL_SHOPPING));
}

TEST_F(PlacesTest, TheRevealReturnsOutdoorsWithTheShipInTheMiddle) {
  startPlaces();
  enter("haidi");
  services_->calls.clear();
  stage_->mouseChildren = false;  // as the quest's wheel leaves it
  request("ShowUnlock", platform::Value::object(), nullptr, store());
  EXPECT_TRUE(app::GameData::isBoatUnlocked);
  EXPECT_EQ(services_->calls, std::vector<std::string>{"inter"});
  waitMs(FULL_FADE_MS);
  EXPECT_EQ(game_->curStore(), nullptr);
  EXPECT_DOUBLE_EQ(game_->floor()->x(), 960 - GameApp::BOAT_X);
  EXPECT_DOUBLE_EQ(game_->outdoorDark()->x(), 960 - GameApp::BOAT_X);
  EXPECT_FALSE(game_->isShowUnlock);
  EXPECT_TRUE(stage_->mouseChildren);
  // Once revealed, a second completion changes nothing.
  request("ShowUnlock");
  EXPECT_FALSE(game_->darkLayer->visible());
}

TEST_F(PlacesTest, RequestsForUnknownPlacesAreIgnored) {
  startPlaces();
  enter("nowhere");
  request("EnterStore");
  request("PersonInDoor", {{"store", "biaoyanguan"}});
  EXPECT_EQ(game_->curStore(), nullptr);
  EXPECT_FALSE(game_->darkLayer->visible());
  EXPECT_TRUE(traced("no place nowhere"));
}
