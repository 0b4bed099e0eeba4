// The seabed's, the ship's and the stones' art hold what their classes ask for; classes made
// without their art trace what is missing and never crash.
#include "world/seabed/SeaTest.h"

#include "engine/vo/TouchedPointItem.h"
#include "support/AssetContract.h"
#include "world/haidaochuan/Canon.h"
#include "world/haidaochuan/ShipProps.h"
#include "world/haidaochuan/Telescope.h"
#include "world/haidi/DiaoXiang.h"
#include "world/haidi/SeabedProps.h"
#include "world/quest/HidingPlace.h"
#include "world/quest/TreasureLunPan.h"

// Checks the agreement between drawn symbols and the classes that use them from both ends. One
// test lists the children and frames the code relies on and checks each symbol against that list.
// The other registers classes under names made up for the test, puts the bare objects on the stage
// and drives them through drops, clicks and passing time. Its results are read from the trace log
// and from public state such as the canon's queue. The fixture adds nothing to SeaTest but a suite
// name.
class SeaArtTest : public SeaTest {};

TEST_F(SeaArtTest, TheArtHoldsWhatTheCodeAsksFor) {
  // Where a class has a constant for a frame it jumps to, the contract uses that constant, so
  // moving the frame in code makes this test ask the art for the new one.
  std::vector<AssetContract> contracts = {
      AssetContract("ui.stores::HaiDi").child("containerView").child("areaViews").child("dayView").child("nightView")
          .child("dayNightSwitcher").child("containerView/floatContainer/wheel/ani/s5")
          .child("containerView/floatContainer/statue/ani").child("containerView/floatContainer/baoZang1/stone4")
          .child("containerView/floatContainer/baoZang1/ani").child("containerView/floatContainer/hammerPlace/hammer"),
      AssetContract("ui.haidi::TreasureLunPanAni").frames(world::quest::TreasureLunPan::REVEAL_FRAME)
          .child("s1").child("s2").child("s3").child("s4").child("s5"),
      AssetContract("ui.haidi::DiaoXiangStrike").frames(world::haidi::DiaoXiang::HIT_FRAME),
      AssetContract("ui.haidi::TreasureBox").totalFrames(3).child("c2/c", 2),
      AssetContract("ui.haidi::TreasurePicture").frames(3),
      AssetContract("ui.haidi::ZhenZhuBeiKe").frames(world::haidi::ZhenZhuBeiKe::OPEN_FRAME + 1).child("pearl", 2),
      AssetContract("ui.haidi::BrokenBoat").child("ani"),
      AssetContract("ui.stores::HaiDaoChuan").child("containerView/desk/container/plante1")
          .child("containerView/desk/container/plante2").child("containerView/desk/container/meat")
          .child("containerView/desk/container/bread").child("containerView/ghost").child("containerView/canon"),
      AssetContract("ui.haidaochuan::Canon").totalFrames(4),
      AssetContract("ui.haidaochuan::CanonFire").child("shot", 2),
      AssetContract("ui.haidaochuan::TreasureBox").totalFrames(3).child("c2/c", 2),
      AssetContract("ui.haidaochuan::TreasurePicture").frames(4),
      AssetContract("ui.haidaochuan::WangYuanJingContent").child("content"),
      AssetContract("ui.haidaochuan::WangYuanJingView").frames(5),
      AssetContract("ui.haidaochuan::FloorEntrance").frames(world::haidaochuan::FloorEntrance::CLOSED),
      AssetContract("ui.biaoyanguan::BaoZang1").child("stone1"),
      AssetContract("ui.shiwai::BaoZang1").child("stone2"),
      AssetContract("ui.shiwai::BaoZang2").child("stone3"),
      AssetContract("ui.shangdian::BaoZang1").child("stone5"),
      AssetContract("ui.biaoyanguan::BaoZang1").child("stone1"),
  };
  // EXPECT rather than ASSERT, so one broken symbol does not hide the others behind it.
  for (auto& c : contracts) EXPECT_TRUE(c.check());
  // The three rooms keep their hiding places.
  EXPECT_TRUE(AssetContract("ui.stores::BiaoYanGuan").child("containerView/baoZang1").check());
  EXPECT_TRUE(AssetContract("ui.stores::ShangDian").child("containerView/baoZang1").check());
  EXPECT_TRUE(AssetContract("ui::Tambrila").child("containerView/baoZang1").child("containerView/baoZang2").check());
}

TEST_F(SeaArtTest, ClassesWithoutTheirArtTraceAndGoOn) {
  auto& reg = platform::ClassRegistry::instance();
  // Makes a T under a test name and stages it. The tag is an empty value that carries the type,
  // since a lambda's argument can be deduced but T could not be. ASSERT_TRUE cannot be used here
  // because it returns void, while this lambda returns the object.
  auto bare = [&](auto tag, const char* name) {
    using T = typename decltype(tag)::type;
    reg.add<T>(name);
    auto o = std::dynamic_pointer_cast<T>(reg.create(name));
    EXPECT_TRUE(o) << name;
    if (o) stage().addChild(o);
    return o;
  };
  auto wheel = bare(std::type_identity<world::quest::TreasureLunPan>{}, "test::BareWheel");
  auto statue = bare(std::type_identity<world::haidi::DiaoXiang>{}, "test::BareStatue");
  auto place = bare(std::type_identity<world::quest::SeabedStonePlace>{}, "test::BarePlace");
  auto canon = bare(std::type_identity<world::haidaochuan::Canon>{}, "test::BareCanon");
  auto scope = bare(std::type_identity<world::haidaochuan::WangYuanJingContent>{}, "test::BareScope");
  auto box = bare(std::type_identity<world::haidaochuan::ShipTreasureBox>{}, "test::BareBox");
  auto shell = bare(std::type_identity<world::haidi::ZhenZhuBeiKe>{}, "test::BareShell");
  auto stone = reg.create<engine::base::InteractiveObj>("ui.stone::MagicStone1");
  // Wraps a real stone as a dropped item, so the refusals below come from the missing art and not
  // from an empty drop.
  engine::vo::TouchedPointItem r(stone);
  EXPECT_FALSE(wheel->canAcceptItem(r));
  EXPECT_FALSE(statue->canAcceptItem(r));
  EXPECT_TRUE(traced("no ani"));
  EXPECT_TRUE(traced("no stone4"));
  // Each of the three calls has to get past the missing content, closing included.
  scope->show();
  scope->showSpecial(4);
  scope->close();
  EXPECT_TRUE(traced("no content"));
  // The stone goes straight into the queue, without a drop, and the canon has the wait below to
  // work it off.
  canon->queue.push_back(stone);
  box->handleClick();
  shell->handleClick();
  waitMs(2000);
  // The stone leaves the queue although no shot could be played, and count stays at 0. A canon
  // that waited for its missing animation would keep the stone queued.
  EXPECT_EQ(canon->count, 0);
  EXPECT_TRUE(canon->queue.empty());
  EXPECT_TRUE(traced("no firing animation"));
  // A place that lacks its stone must not pass for one that has been filled.
  EXPECT_FALSE(place->isFull());
}
