// The audience side: the five seats and their egg, the stool, the beauty chair (and who really
// sits in it), the popcorn stand, its machine and the egg popcorn, and the special candy.
#include "app/ExEvent.h"
#include "world/showhall/ShowHallTest.h"

using platform::Point;
using CaiDan = app::rewards::CaiDanController;

class AudienceTest : public ShowHallTest {
 protected:
  byg::Chair* seat(int n) const { return fixture<byg::Chair>("chair" + std::to_string(n)); }
  // A character from the tray let go at a point of a fixture.
  std::shared_ptr<engine::Person> sitOn(int id, const platform::DisplayObject& where, Point at) {
    auto p = person(id);
    releaseAt(p, where, at);
    return p;
  }
  int eggsStored(int egg) const {
    auto& e = app::rewards::RewardsCollection::getInstance()->eggs();
    return int(std::count(e.begin(), e.end(), egg));
  }
};

TEST_F(AudienceTest, FillingTheFiveSeatsBringsTheEggAndEachFullRowCelebratesAgain) {
  for (int n = 1; n <= 5; ++n) {
    ASSERT_TRUE(seat(n)) << n;
    EXPECT_EQ(seat(n)->numChildren(), 0) << n;  // an empty zone over the hall's art
  }
  for (int n = 1; n <= 4; ++n) sitOn(n + 1, *seat(n), {20, 100});
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 0);
  auto fifth = sitOn(7, *seat(5), {-30, 0});
  EXPECT_EQ(fifth->parent(), seat(5));
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
  EXPECT_TRUE(CaiDan::getInstance()->isGot(CaiDan::CAI_DAN_HAI_TUN_HAI_BAO));
  waitMs(1500);
  EXPECT_NEAR(fifth->x(), 0, 1e-6);
  EXPECT_NEAR(fifth->y(), 86, 1e-6);
  // One more onto a full row: the sitter makes room, the row is still full, the egg plays again.
  auto sitter = person(2);
  Point before = posIn(*sitter, inside());
  sitOn(8, *seat(1), {0, 50});
  EXPECT_EQ(person(8)->parent(), seat(1));
  EXPECT_NE(sitter->parent(), seat(1));
  Point after = posIn(*sitter, inside());
  EXPECT_NEAR(after.x - before.x, 50, 1e-6);
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 2);
  EXPECT_EQ(eggsStored(CaiDan::CAI_DAN_HAI_TUN_HAI_BAO), 1);
}

TEST_F(AudienceTest, ASeatTakesOnlyCharactersInItsZone) {
  auto p = sitOn(3, *seat(2), {70, 0});
  EXPECT_NE(p->parent(), seat(2));
  sitOn(3, *seat(2), {0, 150});
  EXPECT_NE(p->parent(), seat(2));
  auto fish = make("ui.biaoyanguan::Fish");
  releaseAt(fish, *seat(2), {0, 50});
  EXPECT_NE(fish->parent(), seat(2));
}

TEST_F(AudienceTest, TheStoolSeatsOneCharacterAndTheNextOnePushesItOff) {
  auto* stool = fixture<byg::DengZi>("dengZi");
  ASSERT_TRUE(stool);
  auto a = sitOn(3, *stool, {10, -50});
  EXPECT_EQ(a->parent(), &stool->personContainer());
  EXPECT_DOUBLE_EQ(a->x(), 0);
  EXPECT_DOUBLE_EQ(a->y(), -28);
  auto b = sitOn(5, *stool, {-20, 0});
  EXPECT_EQ(b->parent(), &stool->personContainer());
  EXPECT_NE(a->parent(), &stool->personContainer());
  EXPECT_EQ(stool->personContainer().numChildren(), 1);
}

TEST_F(AudienceTest, TheBeautyChairPicturesItsSitterAndAPressLiftsItOut) {
  auto* chair = fixture<byg::BeautyC>("beautyC");
  ASSERT_TRUE(chair);
  auto* pic = chair->child<platform::MovieClip>("p");
  EXPECT_EQ(pic->currentFrame(), pic->totalFrames());
  // A press on the empty chair goes on to the world view.
  Point press = scrollToShow(*pic, {51, -60});
  script("down 1 " + at(press));
  EXPECT_TRUE(game_->dragedArr().empty());
  EXPECT_TRUE(game_->pan().isSliding());
  script("up 1 " + at(press));
  auto a = sitOn(5, *chair, {51, 17});
  EXPECT_EQ(a->parent(), chair);
  EXPECT_FALSE(a->visible());
  EXPECT_EQ(pic->currentFrame(), 5);
  EXPECT_TRUE(chair->isOccupied());
  // Another sitter: the first is shown again and let go 100 to the right.
  auto b = sitOn(9, *chair, {60, 30});
  EXPECT_EQ(pic->currentFrame(), 9);
  EXPECT_TRUE(a->visible());
  EXPECT_NE(a->parent(), chair);
  // A press on the occupied chair lifts the sitter out under the finger.
  script("down 2 " + at(press));
  ASSERT_EQ(game_->dragedArr().size(), 1u);
  EXPECT_EQ(game_->dragedArr()[0]->view, b);
  EXPECT_TRUE(b->visible());
  EXPECT_EQ(b->parent(), game_->dragLayer.get());
  EXPECT_EQ(pic->currentFrame(), pic->totalFrames());
  EXPECT_FALSE(chair->isOccupied());
  script("up 2 " + at(press));
  EXPECT_EQ(b->parent(), chair);  // let go over the chair: back in it
  EXPECT_EQ(pic->currentFrame(), 9);
}

TEST_F(AudienceTest, ASitterTakenOutByAnotherRoadIsNeitherDrawnTwiceNorLeftHidden) {
  auto* chair = fixture<byg::BeautyC>("beautyC");
  auto* pic = chair->child<platform::MovieClip>("p");
  auto a = sitOn(4, *chair, {51, 17});
  ASSERT_FALSE(a->visible());
  // Code elsewhere moves the character onto the floor.
  inside().addChild(a);
  frames(1);
  EXPECT_TRUE(a->visible());
  EXPECT_EQ(pic->currentFrame(), pic->totalFrames());
  EXPECT_FALSE(chair->isOccupied());
  // A new sitter pushes nobody out.
  auto b = sitOn(6, *chair, {51, 17});
  EXPECT_EQ(a->parent(), &inside());
  // Leaving takes everyone out of the scene and coming back puts them back: still pictured.
  leave();
  enter("biaoyanguan");
  EXPECT_EQ(b->parent(), chair);
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(pic->currentFrame(), 6);
  EXPECT_TRUE(chair->isOccupied());
}

TEST_F(AudienceTest, ThePopcornStandSeatsTheVendorAndLandsThingsOnItsCounter) {
  auto* shop = fixture<byg::PopCornShop>("popCornShop");
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->objContainer().numChildren(), 1);  // popcorn2 moved onto the counter
  auto fish = make("ui.biaoyanguan::Fish");
  releaseAt(fish, *shop, {100, 40});
  ASSERT_EQ(fish->parent(), &shop->objContainer());
  auto corn = make("ui.biaoyanguan::BaoMiHua1");
  releaseAt(corn, *shop, {250, 40});
  ASSERT_EQ(corn->parent(), &shop->objContainer());
  auto low = make("ui.biaoyanguan::Fish");
  releaseAt(low, *shop, {150, 200});
  waitMs(2500);
  auto bottom = [&](engine::base::InteractiveObj& o) {
    auto r = o.getValidRect(&shop->objContainer());
    return r.y + r.height;
  };
  EXPECT_NEAR(bottom(*fish), 160, 1e-6);
  EXPECT_NEAR(bottom(*corn), 190, 1e-6);
  EXPECT_NEAR(low->y(), 200, 1e-6);  // lower than the landing line: stays
  auto seal2 = seal;
  releaseAt(seal2, *shop, {150, 100});
  EXPECT_NE(seal->parent(), &shop->objContainer());
  // A character goes behind the counter, below the stand's art.
  auto vendor = sitOn(10, *shop, {200, 100});
  EXPECT_EQ(vendor->parent(), &shop->personContainer());
  EXPECT_NEAR(vendor->y(), 198, 1e-6);
  EXPECT_NEAR(vendor->x(), 200, 1e-6);
  EXPECT_EQ(shop->getChildIndex(&shop->personContainer()), 0);
}

TEST_F(AudienceTest, TwoQuickPressesOnTheMachineMakeOnePopcornWithinTheCounter) {
  auto* shop = fixture<byg::PopCornShop>("popCornShop");
  auto* machine = shop->child<byg::BaoMiHuaMachine>("machine");
  ASSERT_TRUE(machine);
  Point press = scrollToShow(*machine, {0, -80});
  int before = shop->objContainer().numChildren();
  script("tap " + at(press) + " 1");
  EXPECT_TRUE(machine->isBusy());
  script("tap " + at(press) + " 1");
  EXPECT_EQ(shop->objContainer().numChildren(), before + 1);
  EXPECT_EQ(soundCount(byg::PopCornShop::FX_NEW), 1);
  frames(20);
  EXPECT_FALSE(machine->isBusy());
  EXPECT_EQ(shop->getChildByName("BombSmoke"), nullptr);
  for (int i = 0; i < 30; ++i) {
    script("tap " + at(press) + " 1");
    frames(16);
  }
  for (auto& k : shop->objContainer().children()) {
    if (k.get() == shop->objContainer().getChildAt(0)) continue;
    EXPECT_GE(k->x(), 24);
    EXPECT_LT(k->x(), 358);
    EXPECT_GE(k->y(), 97);
    EXPECT_LT(k->y(), 151);
  }
  EXPECT_EQ(shop->objContainer().numChildren(), before + 31);
}

TEST_F(AudienceTest, EveryThirdPopcornEatenBringsAnEggPopcornAndTheEggOnce) {
  auto* shop = fixture<byg::PopCornShop>("popCornShop");
  auto corn = std::dynamic_pointer_cast<byg::BaoMiHua>(shop->objContainer().childAt(0));
  ASSERT_TRUE(corn);
  corn->createBornInfo();
  auto eggCorns = [&] {
    int n = 0;
    for (auto& k : shop->objContainer().children()) n += dynamic_cast<byg::EggPopCorn*>(k.get()) != nullptr;
    return n;
  };
  auto eat = [&] {
    corn->doEat();
    corn->doEatAndReborn();
    waitMs(1200);
  };
  eat();
  eat();
  EXPECT_EQ(eggCorns(), 0);
  eat();
  EXPECT_EQ(eggCorns(), 1);
  EXPECT_TRUE(CaiDan::getInstance()->isGot(CaiDan::CAI_DAN_POPCORN));
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 1);
  for (int i = 0; i < 6; ++i) eat();
  EXPECT_EQ(eggCorns(), 3);
  EXPECT_EQ(soundCount("FX_CAI_DAN"), 3);
  EXPECT_EQ(eggsStored(CaiDan::CAI_DAN_POPCORN), 1);
  // An egg popcorn eaten or thrown away is gone for good.
  std::shared_ptr<byg::EggPopCorn> egg;
  for (auto& k : shop->objContainer().children())
    if (auto e = std::dynamic_pointer_cast<byg::EggPopCorn>(k)) egg = e;
  ASSERT_TRUE(egg);
  egg->doEatAndReborn();
  waitMs(1500);
  EXPECT_EQ(egg->parent(), nullptr);
  EXPECT_EQ(eggCorns(), 2);
}

TEST_F(AudienceTest, TheEggDropMakesTheSpecialCandyWhichLeavesWhenEaten) {
  app::ExEvent ask("ShowEgg", app::makePayload({{"egg", "mht"}}), true);
  store()->dispatchEvent(ask);
  std::shared_ptr<byg::SpecialMHT> candy;
  std::function<void(const platform::DisplayObjectContainer&)> find = [&](const platform::DisplayObjectContainer& c) {
    for (auto& k : c.children()) {
      if (auto s = std::dynamic_pointer_cast<byg::SpecialMHT>(k)) candy = s;
      if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(k.get())) find(*cc);
    }
  };
  find(*game_);
  ASSERT_TRUE(candy);
  EXPECT_TRUE(store()->contains(candy.get()));
  EXPECT_DOUBLE_EQ(candy->inHandLimit, 100);
  app::ExEvent other("ShowEgg", app::makePayload({{"egg", "other"}}), true);
  store()->dispatchEvent(other);
  candy->doEatAndReborn();
  EXPECT_EQ(candy->parent(), nullptr);
}
