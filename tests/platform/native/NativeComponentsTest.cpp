/*
 * Checks looking up native components by qualified name, calling them, and receiving their events,
 * with ScriptedComponent playing the native side. Calls are answered at once, whereas events wait
 * for the next frame or for a delay on the clock. The registry, settings, event log and clock are
 * shared singletons that the fixture puts back between tests.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DataEvent.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/native/NativeComponents.h"
#include "platform/native/ScriptedComponent.h"
#include "support/FrameWait.h"

using namespace platform;
using testsupport::runFrames;

namespace {
const char* kConsent = "com.example.att.ATTrackingManager";
}

class NativeComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::instance().reset();
    EventLog::instance().clear();
    NativeComponents::instance().clear();
  }
  void TearDown() override {
    NativeComponents::instance().clear();
    Settings::instance().reset();
    Clock::instance().setVirtual(false);
  }
};

TEST_F(NativeComponentsTest, ComponentsArePresentOnlyWhileRegistered) {
  auto& reg = NativeComponents::instance();
  EXPECT_FALSE(reg.find(kConsent));
  auto c = std::make_shared<ScriptedComponent>(kConsent);
  // No name is passed: the registry files the component under its own qualifiedName().
  reg.add(c);
  EXPECT_EQ(reg.find(kConsent), c);
  EXPECT_EQ(c->qualifiedName(), kConsent);
  EXPECT_FALSE(reg.has("com.example.Other"));
  // The test still holds c, so it is the removal and not the object's end that makes the name
  // disappear.
  reg.remove(kConsent);
  EXPECT_FALSE(reg.has(kConsent));

  Settings::instance().set("nativeStandIns", true);
  auto standIn = reg.find("com.example.alert.Alert");
  ASSERT_TRUE(standIn);
  EXPECT_TRUE(standIn->call("showAlert", {"t", "m"}).is_null());
  EXPECT_EQ(EventLog::instance().entries().back().fields,
            (Value{{"component", "com.example.alert.Alert"}, {"call", "showAlert"}, {"args", {"t", "m"}}}));
}

TEST_F(NativeComponentsTest, ScriptedComponentsAnswerAndSendEventsOnTheNextFrame) {
  Clock::instance().setVirtual(true);
  auto c = std::make_shared<ScriptedComponent>(kConsent);
  c->answer("isSupported", true);
  c->eventOnCall("init", "OK");
  // The last argument is a delay on the clock, which is virtual here and passes by advance()
  // alone.
  c->eventOnCall("showVideo", "VIDEO_CLOSE", Value{{"rewarded", false}}, 1000);
  std::vector<std::string> events;
  Value lastData;
  for (const char* type : {"OK", "VIDEO_CLOSE", "CUSTOM"})
    c->addEventListener(type, EventListener::fn(nullptr, [&](Event& e) {
      events.push_back(e.type());
      // Overwritten by each event, so it holds the data of the latest one.
      lastData = static_cast<DataEvent&>(e).data;
    }));

  EXPECT_EQ(c->call("isSupported"), true);
  EXPECT_TRUE(c->call("unknown").is_null());
  c->call("init", {""});
  c->call("showVideo");
  c->emit("CUSTOM", 7);
  EXPECT_TRUE(events.empty());
  runFrames(1);
  // VIDEO_CLOSE was set off before CUSTOM but is still waiting for its 1000, so CUSTOM comes
  // second and leaves 7 in lastData.
  EXPECT_EQ(events, (std::vector<std::string>{"OK", "CUSTOM"}));
  EXPECT_EQ(lastData, 7);
  Clock::instance().advance(1000);
  runFrames(2);
  EXPECT_EQ(events.back(), "VIDEO_CLOSE");
  EXPECT_EQ(lastData, (Value{{"rewarded", false}}));
  EXPECT_EQ(c->callCount("init"), 1);

  // A component dropped with events queued is simply not heard from.
  auto gone = std::make_shared<ScriptedComponent>("com.example.Gone");
  gone->emit("OK");
  // Nothing is asserted afterwards: the test passes if the frame gets through without touching the
  // destroyed component.
  gone.reset();
  runFrames(1);
}
