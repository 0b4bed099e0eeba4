/*
 * Checks how VersionChecker compares versions, picks its texts, asks the store lookup and decides
 * when to offer an update. The fixture answers /lookup from a loopback server with the value
 * storeVersion holds when the request comes in. launch() plays an app restart, so tests fetch
 * getInstance() again after calling it. A typical test calls start(), waits with answered(), then
 * reads availability, the saved version and the calls recorded by the scripted alert. The offer
 * needs both the answer and startShowHint(), in either order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/AdsTest.h"
#include "ads/CAlert.h"
#include "ads/VersionChecker.h"
#include "support/LoopbackServer.h"

using ads::VersionChecker;
using platform::Value;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

TEST(VersionCompareTest, StoreNewerPartByPart) {
  struct Case {
    const char *running, *store;
    bool newer;
  };
  // Parts compare as numbers, so 10 beats 9 and 2.0 is older than 10.0. A part that is absent
  // ranks below one that is present, even a zero: 1.2 -> 1.2.0 is newer. A part that is not a
  // number ranks below 1, and the tail in 0-b does not make it newer than 0.
  const Case cases[] = {
      {"1.0.0", "1.0.0", false}, {"1.0.0", "1.0.1", true},  {"1.0.1", "1.0.0", false},
      {"1.10", "1.9", false},    {"1.9", "1.10", true},     {"1.2", "1.2.0", true},
      {"1.2.0", "1.2", false},   {"2.0", "10.0", true},     {"1.x", "1.1", true},
      {"1.1", "1.x", false},     {"1.0.0", "1.0.0-b", false}, {"", "1", true},
  };
  for (auto& c : cases) EXPECT_EQ(VersionChecker::isNewer(c.running, c.store), c.newer) << c.running << " -> " << c.store;
}

TEST(VersionTextsTest, ChosenFromTheSystemLanguage) {
  EXPECT_EQ(VersionChecker::textsFor("zh-CN").cancel, "稍后");
  // The case of the language tag does not matter.
  EXPECT_EQ(VersionChecker::textsFor("ZH-TW").cancel, "稍後");
  EXPECT_EQ(VersionChecker::textsFor("zh-TW").message, "更新了新功能，快去體驗吧!");
  // A language other than Chinese gets the English texts.
  auto en = VersionChecker::textsFor("fr-FR");
  EXPECT_EQ(en.title, "New Version Available");
  EXPECT_EQ(en.message, "A new version is available.Please update now.");
  EXPECT_EQ(en.yes, "Update");
  EXPECT_EQ(en.cancel, "Later");
}

class VersionCheckerTest : public AdsTest {
 protected:
  LoopbackServer server;
  std::string storeVersion = "1.0.0";
  std::shared_ptr<platform::ScriptedComponent> alert;

  void SetUp() override {
    AdsTest::SetUp();
    // A handler instead of a fixed Reply, so a test may still change storeVersion after SetUp()
    // and have it served.
    server.route("/lookup", [this](const testsupport::SeenRequest&) {
      return Reply(200, R"({"resultCount":1,"results":[{"version":")" + storeVersion + R"("}]})", "application/json");
    });
    launch(true);
  }
  // One launch on an iPhone; the save folder stays between launches.
  void launch(bool online, bool withAlert = true) {
    fresh();
    pose("ios-phone");
    auto& s = platform::Settings::instance();
    s.set("appVersion", "1.0.0");
    s.set("storeLookupHost", online ? server.base() : "");
    s.set("storeLinkHost", "store.test");
    s.set("alertComponent", "test.Alert");
    alert = withAlert ? fakeComponent("test.Alert") : nullptr;
  }
  // The lookup's reply has been read.
  void answered() {
    // A failed ASSERT here only leaves this helper; the calling test runs on.
    ASSERT_TRUE(until([] { return requestDone("/lookup"); }));
    frames(1);
  }
  // Zero also when the launch had no alert component, which is why that test asks offerShown()
  // instead.
  int offers() const { return alert ? alert->callCount("showAlert") : 0; }
  std::string saved() { return platform::SavedState::open(VersionChecker::SAVE_FILE)->getString("version"); }
};

TEST_F(VersionCheckerTest, AVersionNotYetOnTheStoreStaysUnavailableAndIsCheckedAgain) {
  storeVersion = "0.9.0";
  auto vc = VersionChecker::getInstance();
  EXPECT_FALSE(vc->isAvaliable());
  vc->start("1234567890");
  // start() returns before the lookup has reached the server.
  ASSERT_EQ(server.requests().size(), 0u);
  answered();
  EXPECT_EQ(server.requests().at(0).target, "/lookup?id=1234567890");
  EXPECT_FALSE(vc->isAvaliable());
  // Nothing is saved for a version that is not live, so the next launch has to ask the store
  // again.
  EXPECT_EQ(saved(), "");
  EXPECT_TRUE(traced("[VersionChecker] - no new version"));
  EXPECT_TRUE(traced("[VersionChecker] - compare [cur:1.0.0] -> [appstore:0.9.0]"));
  vc->startShowHint();
  EXPECT_EQ(offers(), 0);
}

TEST_F(VersionCheckerTest, OnceLiveTheVersionIsAvailableFromTheStartEvenOffline) {
  VersionChecker::getInstance()->start("1234567890");
  answered();
  EXPECT_TRUE(VersionChecker::getInstance()->isAvaliable());
  EXPECT_EQ(saved(), "1.0.0");

  // With no lookup host, availability can only come from the version the first launch saved. It is
  // false before start() and true directly after it, before a frame has run.
  launch(false);
  auto vc = VersionChecker::getInstance();
  EXPECT_FALSE(vc->isAvaliable());
  vc->start("1234567890");
  EXPECT_TRUE(vc->isAvaliable());
  frames(2);
  EXPECT_TRUE(vc->isAvaliable());
  // A new build is not live just because an older one was.
  launch(false);
  // The save still holds 1.0.0, which does not match the running 1.1.0.
  platform::Settings::instance().set("appVersion", "1.1.0");
  VersionChecker::getInstance()->start("1234567890");
  EXPECT_FALSE(VersionChecker::getInstance()->isAvaliable());
}

TEST_F(VersionCheckerTest, ANewerVersionIsOfferedOnceWhenTheTitleIsUp) {
  // The answer before the title: the offer waits for it.
  storeVersion = "1.0.0.1";
  auto vc = VersionChecker::getInstance();
  vc->start("1234567890");
  answered();
  EXPECT_TRUE(vc->hasNewVersion());
  EXPECT_TRUE(vc->isAvaliable());
  EXPECT_EQ(saved(), "1.0.0");
  EXPECT_EQ(offers(), 0);
  vc->startShowHint();
  ASSERT_EQ(offers(), 1);
  const auto& args = alert->calls()[0].args;
  EXPECT_EQ(args[0], "New Version Available");
  EXPECT_EQ(args[2], "Update");
  EXPECT_EQ(args[4], "Later");
  vc->startShowHint();
  EXPECT_EQ(offers(), 1);
  // Yes opens the app's store page.
  alert->emit(ads::CAlert::CLOSED, Value{{"button", args[3]}});
  frames(1);
  EXPECT_EQ(links(), std::vector<std::string>{"itms-apps://store.test/us/app/id1234567890"});

  // The answer after the title: the offer shows at once.
  launch(true);
  vc = VersionChecker::getInstance();
  // Here the title comes first, so it is the arriving answer that triggers the offer.
  vc->startShowHint();
  vc->start("1234567890");
  EXPECT_EQ(offers(), 0);
  answered();
  EXPECT_EQ(offers(), 1);
  // Cancel only closes it.
  alert->emit(ads::CAlert::CLOSED, Value{{"button", alert->calls()[0].args[5]}});
  frames(1);
  EXPECT_TRUE(links().empty());
}

TEST_F(VersionCheckerTest, WithoutTheAlertANewerVersionIsAvailableButNotOffered) {
  launch(true, false);
  // Set after launch() and still in time, since the reply is built on request.
  storeVersion = "2.0";
  auto vc = VersionChecker::getInstance();
  vc->startShowHint();
  vc->start("1234567890");
  answered();
  EXPECT_TRUE(vc->isAvaliable());
  EXPECT_FALSE(vc->offerShown());
}

TEST_F(VersionCheckerTest, BrokenOrEmptyAnswersChangeNothing) {
  const char* bodies[] = {"not json", R"({"results":[]})", R"({"results":[{"name":"x"}]})", R"({"results":[{"version":1}]})"};
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    launch(true);
    // Replaces the fixture's handler, so storeVersion plays no part in this test.
    server.route("/lookup", Reply(200, body));
    auto vc = VersionChecker::getInstance();
    vc->start("1234567890");
    answered();
    EXPECT_FALSE(vc->isAvaliable());
    EXPECT_FALSE(traced("check complete"));
    // Compares pointers, which singles out the first row. The other bodies are valid JSON without
    // a usable version string, such as the number 1, and must not log a parse error. The log
    // therefore has to start empty on each launch.
    EXPECT_EQ(traced("[VersionChecker] - json parse error"), body == bodies[0]);
  }
}

TEST_F(VersionCheckerTest, OnlyIOSChecksAndOnlyWithAStoreIdOfDigits) {
  auto vc = VersionChecker::getInstance();
  // Nine digits are too few, while ten and eleven are accepted in these tests. The last entry has
  // ten full-width digits, which are not ASCII digits.
  for (const char* bad : {"", "123456789", "12345abcde", "１２３４５６７８９０"}) {
    SCOPED_TRACE(bad);
    try {
      vc->start(bad);
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "[VersionChecker][Error] - app id 必须是一串数字");
    }
  }
  // A rejected id leaves the checker unstarted, so the valid start() below still works.
  EXPECT_FALSE(vc->started());
  vc->start("12345678901");
  // A second start() is ignored, even with another id: the server sees one request.
  vc->start("12345678902");
  EXPECT_TRUE(until([&] { return server.hits("/lookup") > 0; }));
  frames(3);
  EXPECT_EQ(server.hits("/lookup"), 1);

  for (const char* device : {"android-phone", "desktop-linux"}) {
    SCOPED_TRACE(device);
    fresh();
    pose(device);
    auto other = VersionChecker::getInstance();
    // Off iOS the version counts as available without a check, and start() returns before it
    // validates the id, so this text throws nothing.
    EXPECT_TRUE(other->isAvaliable());
    other->start("not even digits");
    EXPECT_FALSE(other->started());
  }
}

}  // namespace
