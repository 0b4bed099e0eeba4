/*
 * Checks the game-wide data: language and platform detection from text, item id constants, the
 * saved boat flag, medal counters and the day/night switch. The plain tests call static functions
 * on tables of cases. Those on GameDataTest need the app services, because their results show up
 * in the saved file, the rewards collection, the timeline language or the sound log. restart()
 * stands for a second launch, after which GameData::init() has to be called again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/AppTest.h"
#include "app/Constant.h"
#include "app/DayNightListener.h"
#include "app/GameData.h"
#include "app/OSInfo.h"
#include "app/rewards/RewardsCollection.h"

using app::Constant;
using app::GameData;
using app::rewards::RewardsCollection;

// The code is searched for anywhere in the text and without regard to case: "xzh-cnx" still gives
// 2. "zh-Hans-CN" does not contain "zh-cn" in one piece, so it falls to the default 1, as do the
// empty text and plain "zh".
TEST(GameDataLanguage, SystemCodesToLanguages) {
  struct Case {
    const char* code;
    int lang;
  } cases[] = {{"zh-CN", 2}, {"ZH-cn", 2}, {"zh-Hans-CN", 1}, {"zh-TW", 3}, {"zh-tw", 3}, {"zh-HK", 1},
               {"zh", 1},    {"en-US", 1}, {"fr-FR", 1},      {"", 1},      {"xzh-cnx", 2}};
  for (auto& c : cases) EXPECT_EQ(GameData::langFor(c.code), c.lang) << c.code;
}

TEST(GameDataPlatform, TestsLookForTheirTexts) {
  struct Case {
    const char* manufacturer;
    const char* os;
    bool ios, android;
  } cases[] = {{"Mobile iOS", "iOS 16.4 arm64", true, false},
               {"Mobile iOS", "iOS 16.4 x86_64", false, false},  // a simulator
               {"Mobile iOS", "iPhone OS i386", false, false},
               {"Mobile Android", "Android 13", false, true},
               {"Desktop Linux", "Linux x86_64", false, false}};
  for (auto& c : cases) {
    // The first three rows share a manufacturer, so the system text decides between them: arm64
    // counts as iOS, x86_64 and i386 do not.
    EXPECT_EQ(app::OSInfo::isIOS(c.manufacturer, c.os), c.ios) << c.manufacturer << " / " << c.os;
    EXPECT_EQ(app::OSInfo::isAndroid(c.manufacturer), c.android) << c.manufacturer;
  }
}

TEST(Constant, ItemKindsAndTheEatableSet) {
  const int eatable[] = {Constant::TYPE_CAKE1, Constant::TYPE_CAKE2, Constant::TYPE_CAKE3, Constant::TYPE_CAKE4,
                         Constant::TYPE_ICECREAM, Constant::TYPE_BAI_LUO_BO, Constant::TYPE_YANG_CONG,
                         Constant::TYPE_SHENG_CAI, Constant::TYPE_ORANGLE, Constant::TYPE_APPLE, Constant::TYPE_LEMON,
                         Constant::TYPE_JUICE_BOTTLE, Constant::TYPE_COOKED_FOOD, Constant::TYPE_CUP,
                         Constant::TYPE_BREAD, Constant::TYPE_HAMBURGER, Constant::TYPE_KE_LE,
                         Constant::TYPE_SHU_TIAO, Constant::TYPE_CAI_DAN_ICECREAM,
                         Constant::TYPE_CAI_DAN_BANG_BANG_TANG, Constant::TYPE_CAI_DAN_TOY_CAKE,
                         Constant::TYPE_APPLE_WITH_CROWN};
  // Stops the build if an entry is dropped from or added to the list without the count being
  // changed too.
  static_assert(std::size(eatable) == 22);
  for (int id : eatable) EXPECT_TRUE(Constant::isEatable(id)) << id;
  const int other[] = {0, Constant::TYPE_PERSON, Constant::TYPE_CART, Constant::TYPE_PIRATE_SUIT, Constant::TYPE_HAT,
                       Constant::TYPE_EGG, Constant::TYPE_FISH, Constant::TYPE_FRUIT, Constant::TYPE_HAI_BAO,
                       Constant::TYPE_INVOICE, 2001, 7014, 200004};
  for (int id : other) EXPECT_FALSE(Constant::isEatable(id)) << id;
  // Spot checks of the kinds that drop targets compare by value.
  EXPECT_EQ(Constant::TYPE_PERSON, 1002);
  EXPECT_EQ(Constant::TYPE_CART, 2006);
  EXPECT_EQ(Constant::TYPE_BUBBLE, 140003);
  EXPECT_EQ(Constant::TYPE_FAN_CHUAN_BAN, 21005);
  EXPECT_EQ(Constant::DEFAULT_TOUCHED_ID, -9999);
  EXPECT_EQ(Constant::STATE_STOPPED, 3u);
}

class GameDataTest : public AppTest {};

TEST_F(GameDataTest, PirateShipFlagIsWrittenAtFirstLaunchAndRemembered) {
  GameData::init();
  EXPECT_FALSE(GameData::isBoatUnlocked);
  auto file = platform::SavedState::open(GameData::UNLOCK_FILE);
  // The key has to exist right after the first init(), holding an explicit false; a missing key
  // would not do.
  ASSERT_TRUE(file->has("b"));
  EXPECT_EQ(file->get("b"), platform::Value(false));
  GameData::onBoatUnlocked();
  EXPECT_TRUE(GameData::isBoatUnlocked);
  // The second init() meets a file that already holds true and must not write the first-launch
  // false over it.
  restart();
  GameData::init();
  EXPECT_TRUE(GameData::isBoatUnlocked);
}

TEST_F(GameDataTest, ANonBooleanFlagReadsAsFalse) {
  // Text, a number and an array that a loose conversion could take for true; only a real boolean
  // may unlock the boat.
  for (auto bad : {platform::Value("true"), platform::Value(1), platform::Value::array({true})}) {
    platform::SavedState::open(GameData::UNLOCK_FILE)->set("b", bad);
    restart();
    GameData::init();
    EXPECT_FALSE(GameData::isBoatUnlocked) << bad;
  }
}

TEST_F(GameDataTest, InitChoosesTheLanguageAndTheTimelineFollows) {
  // A locale name with an underscore and a charset suffix has to end at the same language as
  // "zh-TW", which is 3.
  platform::Settings::instance().set("language", "zh_TW.UTF-8");
  GameData::init();
  EXPECT_EQ(GameData::lang, 3);
  EXPECT_EQ(platform::languageFrame(), 3);
}

namespace {
// Empty types that differ in nothing but their C++ type, which is what tells one kind of fish from
// another.
struct FishA : platform::Object {};
struct FishB : platform::Object {};
struct FishC : platform::Object {};
struct FishD : platform::Object {};
}  // namespace

TEST_F(GameDataTest, ThreeDistinctFishAwardTheBiologistOnce) {
  FishA a1, a2;
  FishB b;
  FishC c;
  FishD d;
  GameData::onFishClicked(a1);
  GameData::onFishClicked(a2);  // the same kind again counts nothing
  // Three clicks so far but two kinds, so the medal must still be missing; the third kind brings
  // it.
  GameData::onFishClicked(b);
  EXPECT_FALSE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_BIOLOGIST));
  GameData::onFishClicked(c);
  EXPECT_TRUE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_BIOLOGIST));
  // A fourth kind must neither list the medal again nor play its sound a second time.
  GameData::onFishClicked(d);
  EXPECT_EQ(RewardsCollection::getInstance()->rewards(), std::vector<int>{RewardsCollection::MEDAL_BIOLOGIST});
  EXPECT_EQ(soundCount("play", "FX_REWARD"), 1);
}

TEST_F(GameDataTest, TheFifthWrappingAwardsFashion) {
  // Wrappings are counted by call, with no check for distinct things: four give nothing, the fifth
  // gives the medal and the sixth adds no second entry.
  for (int i = 0; i < 4; ++i) GameData::doPack();
  EXPECT_FALSE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_FASHION));
  GameData::doPack();
  EXPECT_TRUE(RewardsCollection::getInstance()->hasGot(RewardsCollection::MEDAL_FASHION));
  GameData::doPack();
  EXPECT_EQ(RewardsCollection::getInstance()->rewards().size(), 1u);
}

TEST_F(GameDataTest, DayNightFlipsPlaysAndTellsEveryListener) {
  struct Watch : platform::Object {
    std::vector<bool> days;
    // The fallback is true, so a payload without the field would record true and fail against the
    // false expected from the first change.
    void onChange(app::Payload& p) { days.push_back(p.flag("day", true)); }
  } w1, w2;
  auto dn = app::DayNightListener::getInstance();
  dn->addListener(&Watch::onChange, &w1);
  dn->addListener(&Watch::onChange, &w2);
  // w1 is registered a second time with the same function. Two changes must still leave it two
  // entries, not four.
  dn->addListener(&Watch::onChange, &w1);
  EXPECT_TRUE(dn->isDay());
  dn->change();
  dn->change();
  EXPECT_TRUE(dn->isDay());
  EXPECT_EQ(w1.days, (std::vector<bool>{false, true}));
  EXPECT_EQ(w2.days, (std::vector<bool>{false, true}));
  EXPECT_EQ(soundCount("play", "FX_SWITCH_DAY_NIGHT"), 2);
}
