/*
 * Drives the ad wrapper from both ends against a scripted native extension: status messages sent
 * in must come out as events, and method calls must reach the extension as named calls with
 * ordered arguments. open() fixes the device, installs the extension, creates the wrapper and
 * attaches the recorder. After that, status() feeds the inward path, whose results land in the
 * recorder, while ext->calls() shows the outward one. The last two tests need no wrapper and check
 * the event class and the native ad option alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/AdsTest.h"
#include "ads/anes/AirAdmob.h"
#include "ads/anes/AirAdmobEvent.h"
#include "ads/anes/AirAdmobNativeAdOption.h"
#include "platform/core/Single.h"

using ads::anes::AirAdmob;
using ads::anes::AirAdmobEvent;
using platform::Value;

namespace {

// Every event the wrapper sends, copied.
struct Recorder : platform::Object {
  std::vector<AirAdmobEvent> events;
  std::vector<std::string> plain;
  void on(platform::Event& e) {
    // Events of the wrapper's own class keep their fields; another kind, such as ReviewComplete,
    // leaves just its type name.
    if (auto* a = dynamic_cast<AirAdmobEvent*>(&e)) events.push_back(*a);
    else plain.push_back(e.type());
  }
  // A new event name has to be added to this list too, or the recorder stays deaf to it and a
  // check that nothing arrived would pass for the wrong reason.
  void listen(AirAdmob& w) {
    for (const char* t : {AirAdmobEvent::SDK_READY, AirAdmobEvent::AD_LOADED, AirAdmobEvent::AD_FAILED,
                          AirAdmobEvent::AD_DISMISSED, AirAdmobEvent::AD_REWARDED, AirAdmobEvent::AD_SHOWED,
                          AirAdmobEvent::AD_BANNER_SIZE, AirAdmobEvent::AD_SPLASH_COMPLETE, "ReviewComplete"})
      w.addEventListener(t, platform::EventListener(this, &Recorder::on));
  }
};

class AirAdmobTest : public AdsTest {
 protected:
  std::shared_ptr<platform::ScriptedExtension> ext;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  // The order matters: device and extension come before getInstance(), which throws when there is
  // no extension, and listen() comes after it because it needs the instance.
  std::shared_ptr<AirAdmob> open(const std::string& device) {
    pose(device);
    ext = fakeAdExtension();
    auto w = AirAdmob::getInstance();
    rec->listen(*w);
    return w;
  }
  void status(const std::string& code, const std::string& level) {
    ext->sendStatus(code, level);
    frames(1);
  }
};

struct StatusCase {
  // Sent as the status level, with its fields parted by '|'; the status code is the same for the
  // whole table.
  const char* level;
  const char* type;  // "" when no event comes
  const char* adType;
  const char* message;
  const char* mark;
  // nullptr means the event carries a null Value, not an empty object.
  Value extra;
};

// The word after "AD|" picks the event and so the meaning of the fields behind it.
// "AD|Failed|Interstitial|no fill|inter1" gives ad type, message and mark, while Dismissed has no
// message, so its mark follows the ad type directly. A mark that is left out or empty reads as "".
TEST_F(AirAdmobTest, LoggingMessagesBecomeEventsWithTheirFields) {
  const StatusCase cases[] = {
      {"SDK Ready", AirAdmobEvent::SDK_READY, "", "", "", nullptr},
      {"AD|SplashComplete", AirAdmobEvent::AD_SPLASH_COMPLETE, "", "", "", nullptr},
      {"AD|BannerSize|320|50", AirAdmobEvent::AD_BANNER_SIZE, "Banner", "", "", Value{{"width", "320"}, {"height", "50"}}},
      {"AD|Loaded|Video2|video2", AirAdmobEvent::AD_LOADED, "Video2", "", "video2", nullptr},
      {"AD|Failed|Interstitial|no fill|inter1", AirAdmobEvent::AD_FAILED, "Interstitial", "no fill", "inter1", nullptr},
      {"AD|Dismissed|Interstitial|inter2", AirAdmobEvent::AD_DISMISSED, "Interstitial", "", "inter2", nullptr},
      {"AD|Dismissed|Interstitial", AirAdmobEvent::AD_DISMISSED, "Interstitial", "", "", nullptr},
      // Whatever kind of video it was.
      {"AD|Rewarded|video2", AirAdmobEvent::AD_REWARDED, "Video", "", "video2", nullptr},
      {"AD|Showed|Unity|", AirAdmobEvent::AD_SHOWED, "Unity", "", "", nullptr},
      {"AD|Log|something native said", "", "", "", "", nullptr},
      {"AD|Exploded|x", "", "", "", "", nullptr},
      {"Weather|sunny", "", "", "", "", nullptr},
  };
  open("ios-phone");
  for (auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Emptied for each case, so that the size check below counts this message's events alone.
    rec->events.clear();
    status("LOGGING", c.level);
    // The silent cases end here; the traces checked after the loop show that two of them were
    // still noticed.
    if (!*c.type) {
      EXPECT_TRUE(rec->events.empty());
      continue;
    }
    ASSERT_EQ(rec->events.size(), 1u);
    auto& e = rec->events[0];
    EXPECT_EQ(e.type(), c.type);
    EXPECT_EQ(e.adType, c.adType);
    EXPECT_EQ(e.adMessage, c.message);
    EXPECT_EQ(e.adMarkId, c.mark);
    EXPECT_EQ(e.extraData, c.extra);
    EXPECT_FALSE(e.bubbles());
  }
  EXPECT_TRUE(traced("Unhandled Ad Event AD|Exploded|x"));
  EXPECT_TRUE(traced("unhandled message Weather|sunny"));
  EXPECT_TRUE(traced("event LOGGING"));
}

// The status code decides whether the level is read at all: both levels sent first give events
// under LOGGING in the table above, but none under another code or an empty one.
TEST_F(AirAdmobTest, OnlyLoggingIsReadAndReviewIsAPlainEvent) {
  open("android-phone");
  status("SOMETHING", "SDK Ready");
  status("", "AD|SplashComplete");
  EXPECT_TRUE(rec->events.empty());
  EXPECT_TRUE(traced("event SOMETHING"));
  status("LOGGING", "Review");
  EXPECT_TRUE(rec->events.empty());
  EXPECT_EQ(rec->plain, std::vector<std::string>{"ReviewComplete"});
}

TEST_F(AirAdmobTest, WireCallsCarryTheirArgumentsInWireOrder) {
  auto w = open("android-tablet");
  ext->answer("isInterstitialReady", true);
  w->init(true);
  w->cacheInterstitial("unit-i", "inter1");
  w->cacheInterstitial("unit-i", "inter2", Value{{"net", "x"}});
  w->cacheVideo2("unit-v", "video2");
  w->cacheVideo2("unit-v", "video2", Value{{"net", "y"}});
  w->showInterstital();
  w->showAdaptiveBanner("unit-b", AirAdmob::AD_POSITION_TOP, "banner");
  w->initUnity("game", std::string("Interstitial_Android"), std::string("Rewarded_Android"));
  w->initUnity("game-ios");
  w->showSplash(6);
  EXPECT_TRUE(w->isInterstitialReady("inter1"));
  EXPECT_FALSE(w->isVideo2Ready());  // no answer reads as false

  auto& c = ext->calls();
  // Ten commands and two queries. Opening the wrapper adds no call of its own, so c[0] is init.
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0].name, "init");
  EXPECT_EQ(Value(c[0].args), Value::array({true}));
  // Without extra data this call still sends an empty third argument, while cacheVideo2 in c[3]
  // sends just two. Extra data, when given, travels as JSON text.
  EXPECT_EQ(Value(c[1].args), Value::array({"unit-i", "inter1", ""}));
  EXPECT_EQ(Value(c[2].args), Value::array({"unit-i", "inter2", R"({"net":"x"})"}));
  EXPECT_EQ(Value(c[3].args), Value::array({"unit-v", "video2"}));
  EXPECT_EQ(Value(c[4].args), Value::array({"unit-v", "video2", R"({"net":"y"})"}));
  EXPECT_EQ(c[5].name, "showInterstitial");
  EXPECT_EQ(Value(c[5].args), Value::array({""}));
  EXPECT_EQ(c[6].name, "showAdaptiveBanner");
  // The method takes unit, position, mark; the wire takes unit, mark, position. AD_POSITION_TOP
  // travels as 1.
  EXPECT_EQ(Value(c[6].args), Value::array({"unit-b", "banner", 1}));
  EXPECT_EQ(Value(c[7].args), Value::array({"game", "Interstitial_Android", "Rewarded_Android"}));
  EXPECT_EQ(Value(c[8].args), Value::array({"game-ios"}));
  EXPECT_EQ(Value(c[9].args), Value::array({6}));
  EXPECT_EQ(c[10].name, "isInterstitialReady");
  EXPECT_EQ(c[11].name, "isVideo2Ready");
}

TEST_F(AirAdmobTest, AnalyticsSendKeysTypesAndValues) {
  auto w = open("ios-phone");
  w->logEventWithParams("tap", Value{{"a", "text"}, {"b", 7}, {"c", 2.5}, {"d", 3000000000.0}, {"e", true}, {"f", -4.0}});
  w->logEvent("plain");
  auto& c = ext->calls();
  ASSERT_EQ(c.size(), 2u);
  // Three parallel arrays follow the name: keys, type codes and values. Text is 0, and a whole
  // number is 1 even when held as a double, as -4.0 is. The rest is 2: the fraction 2.5, the
  // boolean, and 3000000000, which is whole but above the 32-bit limit of 2147483647.
  EXPECT_EQ(Value(c[0].args),
            Value::array({"tap", Value::array({"a", "b", "c", "d", "e", "f"}), Value::array({0, 1, 2, 2, 2, 1}),
                          Value::array({"text", 7, 2.5, 3000000000.0, true, -4.0})}));
  EXPECT_EQ(Value(c[1].args), Value::array({"plain", Value::array(), Value::array(), Value::array()}));
}

// A desktop or an iOS simulator: the wrapper exists but asks nothing, except for analytics.
TEST_F(AirAdmobTest, UnsupportedSystemsMakeNoCall) {
  for (const char* device : {"desktop-linux", "ios-simulator"}) {
    SCOPED_TRACE(device);
    // Both devices run in one test, so the shared instance is dropped first; otherwise the second
    // pass would be handed the wrapper made for the first device.
    platform::Single<AirAdmob>::reset();
    auto w = open(device);
    EXPECT_FALSE(AirAdmob::isSupported());
    // Both scripted answers are the opposite of what the checks below expect, so a result taken
    // from the extension would show up as a failure.
    ext->answer("isInterstitialReady", true);
    ext->answer("isInBackground", false);
    w->init(true);
    w->showInterstital();
    w->cacheVideo2("u");
    EXPECT_FALSE(w->isInterstitialReady());
    EXPECT_FALSE(w->isUnityAdsReady("Interstitial_iOS"));
    EXPECT_FALSE(w->isOpenAdReady());
    EXPECT_TRUE(w->isInBackground());
    EXPECT_TRUE(ext->calls().empty());
    w->logEvent("still sent");
    EXPECT_EQ(calls(*ext), std::vector<std::string>{"logEvent"});
  }
}

TEST_F(AirAdmobTest, NoExtensionThrowsOnFirstUse) {
  pose("ios-phone");
  try {
    AirAdmob::getInstance();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can't create extension");
  }
  // The failed creation must leave no half-made instance behind, or the retry below would return
  // that one.
  EXPECT_FALSE(AirAdmob::exists());
  // Once the extension is there, the next call opens it.
  fakeAdExtension();
  EXPECT_NE(AirAdmob::getInstance(), nullptr);
}

TEST(AirAdmobEventTest, CopiesCarryEveryFieldAndTheTextNamesThem) {
  AirAdmobEvent e(AirAdmobEvent::AD_FAILED, "Interstitial", "no fill", "inter1", Value{{"k", 1}});
  auto copy = e.clone();
  auto* c = dynamic_cast<AirAdmobEvent*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type(), AirAdmobEvent::AD_FAILED);
  EXPECT_EQ(c->adType, "Interstitial");
  EXPECT_EQ(c->adMessage, "no fill");
  EXPECT_EQ(c->adMarkId, "inter1");
  // The extra parentheses are needed: the preprocessor would split the macro's arguments at the
  // comma inside the braces.
  EXPECT_EQ(c->extraData, (Value{{"k", 1}}));
  const std::string s = e.toString();
  for (const char* piece : {"AirAdmobEvent", "airadmob_ad_failed", "Interstitial", "no fill", "inter1"})
    EXPECT_NE(s.find(piece), std::string::npos) << piece;
}

TEST(AirAdmobNativeAdOptionTest, WritesItsDefaults) {
  ads::anes::AirAdmobNativeAdOption o;
  EXPECT_EQ(o.toJSON(), (Value{{"background", 0xFFFFFF}, {"buttonBackground", 0x339999}, {"buttonTextColor", 0xFFFFFF},
                               {"orientation", 0}, {"ratio", 0}, {"count", 1}}));
}

}  // namespace
