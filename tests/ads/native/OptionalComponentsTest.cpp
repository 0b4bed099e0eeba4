/*
 * Checks three wrappers around native components that may be absent: a consent prompt, a second ad
 * network and an alert dialog. A test poses a device, installs a scripted component or leaves it
 * out, and counts callbacks while it emits the component's events. When the prompt or the network
 * cannot be used, the caller's callback must still come at once, so that start-up is not held up;
 * an absent alert calls nothing. Where one test plays several scenarios, fresh() parts them, and
 * the component is installed before the wrapper is fetched.
 */
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/ATT.h"
#include "ads/CAlert.h"
#include "ads/CSJIOS.h"
#include "app/sound/SoundCtrller.h"

using ads::ATT;
using ads::CAlert;
using ads::CSJIOS;
using platform::Value;

namespace {

// Callback target that tallies plain callbacks in n and keeps each video result, code and reward
// flag, in order of arrival.
struct Calls : platform::Object {
  int n = 0;
  std::vector<std::pair<int, bool>> videos;
  void hit() { ++n; }
  void video(int code, bool rewarded) { videos.emplace_back(code, rewarded); }
  platform::Callback<> cb() { return {this, &Calls::hit}; }
};

class OptionalComponentsTest : public AdsTest {
 protected:
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
  // Reads the flag on the sound controller itself, which the ad wrapper is expected to set and
  // clear.
  static bool muted() { return app::sound::SoundCtrller::getInstance()->isAdMute; }
};

TEST_F(OptionalComponentsTest, ConsentWaitsOnlyOnIOSWithItsComponent) {
  // Elsewhere, or without the component, the callback comes before onReady returns.
  for (const char* device : {"android-phone", "desktop-linux", "ios-phone"}) {
    SCOPED_TRACE(device);
    fresh();
    pose(device);
    // The component is present on the two devices that should ignore it and absent on the phone,
    // so each pass breaks exactly one of the two conditions for waiting.
    if (std::string(device) != "ios-phone") fakeComponent(ATT::COMPONENT);
    auto c = std::make_shared<Calls>();
    ATT::getInstance()->onReady(c->cb());
    EXPECT_EQ(c->n, 1);
  }
  fresh();
  pose("ios-phone");
  auto prompt = fakeComponent(ATT::COMPONENT);
  ATT::getInstance()->onReady(calls_->cb());
  // With both conditions met, nothing is called until the prompt answers; the five frames below
  // show that time alone does not release it.
  EXPECT_EQ(calls_->n, 0);
  ASSERT_EQ(prompt->callCount("init"), 1);
  EXPECT_EQ(Value(prompt->calls()[0].args), Value::array({""}));
  frames(5);
  EXPECT_EQ(calls_->n, 0);
  prompt->emit(ATT::OK);
  frames(1);
  EXPECT_EQ(calls_->n, 1);
  // A second answer does not start the start-up again.
  prompt->emit(ATT::OK);
  frames(1);
  EXPECT_EQ(calls_->n, 1);
}

TEST_F(OptionalComponentsTest, SecondNetworkAbsentOrUnsupportedCallsBackAtOnce) {
  pose("ios-phone", "zh-CN");
  services();
  auto csj = CSJIOS::getInstance();
  csj->init(&stage(), true, calls_->cb());
  EXPECT_EQ(calls_->n, 1);
  EXPECT_FALSE(csj->isFullscreenReady());
  EXPECT_FALSE(csj->isVideoReady());
  csj->showFullScreen(calls_->cb());
  EXPECT_EQ(calls_->n, 2);
  // Even with no component the result must come back, with the caller's own code and false for the
  // reward: 3 gives {3, false}.
  csj->showVideo(3, platform::Callback<int, bool>(calls_.get(), &Calls::video));
  EXPECT_EQ(calls_->videos, (std::vector<std::pair<int, bool>>{{3, false}}));
  // A show that never started must not leave the sound muted.
  EXPECT_FALSE(muted());

  // Present but unsupported: init calls back at once, and the readiness queries still ask it.
  fresh();
  auto comp = fakeComponent(CSJIOS::COMPONENT);
  comp->answer("isSupported", false);
  // Scripted true so that the last check can tell an answer from the component apart from a
  // default of false.
  comp->answer("isFullscreenReady", true);
  auto c = std::make_shared<Calls>();
  CSJIOS::getInstance()->init(&stage(), true, c->cb());
  EXPECT_EQ(c->n, 1);
  EXPECT_EQ(comp->callCount("init"), 0);
  EXPECT_TRUE(CSJIOS::getInstance()->isFullscreenReady());
}

TEST_F(OptionalComponentsTest, SecondNetworkSplashThenCachesBothVideos) {
  pose("ios-phone", "zh-CN");
  services();
  auto comp = fakeComponent(CSJIOS::COMPONENT);
  comp->answer("isSupported", true);
  CSJIOS::getInstance()->init(&stage(), true, calls_->cb());
  ASSERT_EQ(comp->callCount("init"), 1);
  EXPECT_EQ(Value(comp->calls().back().args), Value::array({"csj-app-id", "csj-splash-slot", false}));
  // init has reached the component, but the callback is held until the splash reports its end.
  EXPECT_EQ(calls_->n, 0);
  comp->emit(CSJIOS::SPLASH_COMPLETE);
  frames(1);
  EXPECT_EQ(calls_->n, 1);
  std::vector<Value> caches;
  // rfind with position 0 is a prefix test: it keeps only the cache calls, in order, so the
  // comparison below fixes both their arguments and their sequence.
  for (auto& c : comp->calls())
    if (c.name.rfind("cache", 0) == 0) caches.push_back(Value::array({c.name, Value(c.args)}));
  EXPECT_EQ(Value(caches), Value::array({Value::array({"cacheFullscreen", Value::array({"csj-fullscreen-slot", 1})}),
                                         Value::array({"cacheVideo", Value::array({"csj-video-slot", 1})})}));
}

TEST_F(OptionalComponentsTest, SecondNetworkShowsMuteUntilTheirClose) {
  pose("ios-phone", "zh-CN");
  services();
  auto comp = fakeComponent(CSJIOS::COMPONENT);
  comp->answer("isSupported", true);
  comp->answer("isFullscreenReady", true);
  comp->answer("isVideoReady", true);
  auto csj = CSJIOS::getInstance();
  // The world view asks with no callback: only the mute comes and goes.
  csj->showFullScreen();
  EXPECT_TRUE(muted());
  comp->emit(CSJIOS::FULLVIDEO_CLOSE);
  frames(1);
  EXPECT_FALSE(muted());

  auto video = platform::Callback<int, bool>(calls_.get(), &Calls::video);
  // Closed without a reward event, so this show must report {1, false}.
  csj->showVideo(1, video);
  EXPECT_TRUE(muted());
  comp->emit(CSJIOS::VIDEO_CLOSE);
  frames(1);
  csj->showVideo(2, video);
  // The reward arrives before the close and is reported only with it. Code 2 therefore gives one
  // result, {2, true}, not one for each event.
  comp->emit(CSJIOS::VIDEO_REWARD);
  comp->emit(CSJIOS::VIDEO_CLOSE);
  frames(1);
  EXPECT_EQ(calls_->videos, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
  EXPECT_FALSE(muted());
  EXPECT_EQ(comp->callCount("showVideo"), 2);
}

TEST_F(OptionalComponentsTest, AlertPassesSixArgumentsAndCallsTheTappedButton) {
  auto& s = platform::Settings::instance();
  // The alert's component name comes from this setting, and the same name is installed further
  // down.
  s.set("alertComponent", "test.Alert");
  {
    auto none = CAlert::getInstance();
    EXPECT_FALSE(none->present());
    none->showAlert("t", "m", "Yes", calls_->cb());
    // With no dialog there is no tap, so the button's callback must not run.
    EXPECT_EQ(calls_->n, 0);
  }
  fresh();
  auto comp = fakeComponent("test.Alert");
  auto alert = CAlert::getInstance();
  ASSERT_TRUE(alert->present());
  auto yes = std::make_shared<Calls>(), no = std::make_shared<Calls>();
  alert->showAlert("Title", "Message", "Update", yes->cb(), std::string("Later"), no->cb());
  ASSERT_EQ(comp->callCount("showAlert"), 1);
  // The order is title, message, first label, first button id, second label, second button id. The
  // ids at 3 and 5 are read back from the call, not assumed, and are what the closing event
  // carries.
  const auto& args = comp->calls()[0].args;
  ASSERT_EQ(args.size(), 6u);
  EXPECT_EQ(args[0], "Title");
  EXPECT_EQ(args[1], "Message");
  EXPECT_EQ(args[2], "Update");
  EXPECT_EQ(args[4], "Later");
  // Answers with the second button's id, so only the "Later" callback may run.
  comp->emit(CAlert::CLOSED, Value{{"button", args[5]}});
  frames(1);
  EXPECT_EQ(no->n, 1);
  EXPECT_EQ(yes->n, 0);
  // That dialog is closed: a late tap on its other button does nothing.
  comp->emit(CAlert::CLOSED, Value{{"button", args[3]}});
  frames(1);
  EXPECT_EQ(yes->n, 0);

  alert->showAlert("One button", "m");
  // A one-button alert still fills six places: the label falls back to "OK", and the second label
  // and id are null.
  const auto& one = comp->calls()[1].args;
  EXPECT_EQ(one[2], "OK");
  EXPECT_TRUE(one[4].is_null());
  EXPECT_TRUE(one[5].is_null());
}

}  // namespace
