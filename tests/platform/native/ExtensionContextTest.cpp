/*
 * Drives an ExtensionContext against a ScriptedExtension that the fixture registers under one id.
 * A test scripts answers or status events on the extension, creates a context, calls it, and then
 * reads the extension's call list, the event log or a StatusLog. Status events are queued, so a
 * test has to run frames, and for delayed ones advance the virtual clock, before they show up. The
 * registry, settings, event log and clock are process-wide singletons, which is why the fixture
 * resets them around the tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/ScriptedExtension.h"
#include "support/FrameWait.h"

using namespace platform;
using testsupport::runFrames;

namespace {
const char* kId = "com.example.anes.ads";

// The listener captures this, so a StatusLog must not be copied, moved or destroyed while the
// watched context can still dispatch.
struct StatusLog {
  std::vector<std::string> seen;  // "code|level"
  void watch(ExtensionContext& ctx) {
    ctx.addEventListener(StatusEvent::STATUS, EventListener::fn(nullptr, [this](Event& e) {
      // The unchecked cast relies on events dispatched under STATUS being StatusEvent objects.
      auto& s = static_cast<StatusEvent&>(e);
      // A level may hold bars itself: "LOGGING" with "AD|SplashComplete" is stored as
      // "LOGGING|AD|SplashComplete", so the first bar is the separator.
      seen.push_back(s.code + "|" + s.level);
    }));
  }
};
}  // namespace

class ExtensionContextTest : public ::testing::Test {
 protected:
  // Tests count log entries and look at the last one, so the log must start empty. The new
  // extension starts without answers or recorded calls.
  void SetUp() override {
    Settings::instance().reset();
    EventLog::instance().clear();
    ExtensionRegistry::instance().clear();
    ext = std::make_shared<ScriptedExtension>(kId);
    ExtensionRegistry::instance().add(kId, ext);
  }
  // The clock goes back to real time here because SetUp does not do it, and a test that made it
  // virtual would otherwise stall later ones.
  void TearDown() override {
    ExtensionRegistry::instance().clear();
    Settings::instance().reset();
    Clock::instance().setVirtual(false);
  }
  // Substring search, so callers pass just the telling part of a message. An entry without a text
  // field reads as "" and does not match.
  bool traced(const std::string& part) const {
    for (auto& e : EventLog::instance().entries())
      if (e.kind == "trace" && e.fields.value("text", "").find(part) != std::string::npos) return true;
    return false;
  }
  // Shared with the registry, so scripting it after a context was created still affects that
  // context's calls.
  std::shared_ptr<ScriptedExtension> ext;
};

TEST_F(ExtensionContextTest, AbsentExtensionsGiveNoContextUnlessStandInsAreOn) {
  EXPECT_FALSE(ExtensionContext::create("com.example.none", ""));
  EXPECT_TRUE(traced("no extension com.example.none"));

  Settings::instance().set("nativeStandIns", true);
  auto ctx = ExtensionContext::create("com.example.none", "");
  ASSERT_TRUE(ctx);
  EXPECT_TRUE(ctx->call("isInterstitialReady", {""}).is_null());
  // The call must be the last thing logged; any entry written after it would break this.
  EXPECT_EQ(EventLog::instance().entries().back().kind, "native");
  // The same stand-in serves later contexts.
  EXPECT_EQ(ExtensionRegistry::instance().find("com.example.none"), ExtensionRegistry::instance().find("com.example.none"));
}

TEST_F(ExtensionContextTest, CallsAreLoggedAndAnsweredFromTheTable) {
  ext->answer("isInterstitialReady", true);
  ext->answer("isVideo2Ready", false);
  // A handler computes its result from the arguments, while answer() gives a fixed one. showSplash
  // below gets neither: it returns null but is still recorded and logged.
  ext->onCall("echo", [](const std::vector<Value>& args) { return Value(args); });
  auto ctx = ExtensionContext::create(kId, "");
  ASSERT_TRUE(ctx);

  EXPECT_EQ(ctx->call("isInterstitialReady", {""}), true);
  EXPECT_EQ(ctx->call("isVideo2Ready", {"inter1"}), false);
  EXPECT_TRUE(ctx->call("showSplash", {6}).is_null());
  // The extra parentheses keep the preprocessor from splitting the braced value at its commas.
  EXPECT_EQ(ctx->call("echo", {"a", 1, Value{{"k", "v"}}}), (Value{"a", 1, {{"k", "v"}}}));

  // Fatal on mismatch, because calls()[2] is read next.
  ASSERT_EQ(ext->calls().size(), 4u);
  EXPECT_EQ(ext->calls()[2].name, "showSplash");
  // A vector holding the single value 6, not six empty values.
  EXPECT_EQ(ext->calls()[2].args, std::vector<Value>{6});
  EXPECT_EQ(ext->callCount("isInterstitialReady"), 1);
  std::vector<Value> logged;
  for (auto& e : EventLog::instance().entries())
    if (e.kind == "native") logged.push_back(e.fields);
  ASSERT_EQ(logged.size(), 4u);
  EXPECT_EQ(logged[2], (Value{{"extension", kId}, {"context", ""}, {"call", "showSplash"}, {"args", {6}}}));
}

TEST_F(ExtensionContextTest, StatusEventsArriveAtTheNextFrameNeverInsideTheCall) {
  ext->statusOnCall("showSplash", "LOGGING", "AD|SplashComplete");
  // Sends from inside the running call, the case where a direct dispatch would reach the listener
  // before call() returned.
  ext->onCall("init", [this](const std::vector<Value>&) {
    ext->sendStatus("LOGGING", "SDK Ready");
    return Value();
  });
  auto ctx = ExtensionContext::create(kId, "");
  StatusLog log;
  log.watch(*ctx);

  ctx->call("init", {true});
  ctx->call("showSplash", {6});
  ext->sendStatus("OTHER", "x");
  EXPECT_TRUE(log.seen.empty());
  runFrames(1);
  // Order of sending is kept across the three routes: from a handler, scripted on a call, and sent
  // directly.
  EXPECT_EQ(log.seen, (std::vector<std::string>{"LOGGING|SDK Ready", "LOGGING|AD|SplashComplete", "OTHER|x"}));
}

TEST_F(ExtensionContextTest, TimedStatusEventsFollowTheClock) {
  Clock::instance().setVirtual(true);
  // Scheduled before a context exists, yet the one created below receives it. It falls due at 500,
  // the scripted one at 200 after the call, so they arrive in the reverse of the order they are
  // set up here.
  ext->sendStatusAfter(500, "LOGGING", "AD|Dismissed|Interstitial|inter1");
  ext->statusOnCall("showInterstitial", "LOGGING", "AD|Showed|Interstitial|", 200);
  auto ctx = ExtensionContext::create(kId, "");
  StatusLog log;
  log.watch(*ctx);
  ctx->call("showInterstitial", {""});
  // Frames alone must not bring a delayed event due; the virtual clock has not been advanced yet.
  runFrames(2);
  EXPECT_TRUE(log.seen.empty());
  Clock::instance().advance(200);
  runFrames(2);
  EXPECT_EQ(log.seen, std::vector<std::string>{"LOGGING|AD|Showed|Interstitial|"});
  // 200 + 300 reaches the 500 of the first event.
  Clock::instance().advance(300);
  runFrames(2);
  EXPECT_EQ(log.seen.size(), 2u);
  EXPECT_EQ(log.seen.back(), "LOGGING|AD|Dismissed|Interstitial|inter1");
}

TEST_F(ExtensionContextTest, DisposedOrDroppedContextsGetNothingMore) {
  auto a = ExtensionContext::create(kId, "");
  auto b = ExtensionContext::create(kId, "");
  EXPECT_EQ(ext->openContexts(), 2);
  StatusLog la;
  la.watch(*a);
  // Queued while the context is open and listened to; the disposal before the next frame must
  // still silence it.
  ext->sendStatus("LOGGING", "SDK Ready");
  a->dispose();
  // Dropping the last reference counts as closing, which shows that the extension does not keep
  // its contexts alive.
  b.reset();
  EXPECT_EQ(ext->openContexts(), 0);
  runFrames(1);
  EXPECT_TRUE(la.seen.empty());
  EXPECT_TRUE(a->call("isInterstitialReady", {""}).is_null());
  EXPECT_TRUE(traced("disposed context"));
  // The call was turned away in the context and never reached the extension.
  EXPECT_EQ(ext->callCount("isInterstitialReady"), 0);
}

TEST_F(ExtensionContextTest, RefusedContextTypesAndFailingCalls) {
  ext->contextTypes = {"main"};
  EXPECT_FALSE(ExtensionContext::create(kId, ""));
  auto ctx = ExtensionContext::create(kId, "main");
  ASSERT_TRUE(ctx);
  // The return type is spelled out because a lambda that just throws would deduce void, which does
  // not fit a handler returning Value.
  ext->onCall("boom", [](const std::vector<Value>&) -> Value { throw std::runtime_error("native crash"); });
  EXPECT_TRUE(ctx->call("boom").is_null());
  EXPECT_TRUE(traced("native crash"));
  // A call that disposes its own context returns normally.
  ext->onCall("close", [&](const std::vector<Value>&) {
    // Disposes the context while its own call is still on the stack; the result 1 must get back to
    // the caller all the same.
    ctx->dispose();
    return Value(1);
  });
  EXPECT_EQ(ctx->call("close"), 1);
  EXPECT_TRUE(ctx->disposed());
}
