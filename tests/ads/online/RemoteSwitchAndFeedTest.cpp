/*
 * Runs the remote switch and the house-ad feed against a loopback HTTP server, from the request
 * through the parsing to what is stored or handed on. The switch tests follow one value from the
 * server's answer into the saved file and on to the next launch. The feed tests register a
 * consumer, start the manager and look at the icon items it delivers, then let those items queue
 * their pictures. fresh() stands for a new launch within a test, while the server and its hit
 * counts live on for the whole test.
 */
#include <gtest/gtest.h>

#include "ads/AdsTest.h"
#include "ads/CPManager.h"
#include "ads/GPStatus.h"
#include "ads/ui/IconItem.h"
#include "ads/ui/MoreIcon.h"
#include "platform/core/BitmapData.h"
#include "platform/core/EventLog.h"
#include "support/LoopbackServer.h"
#include "support/PngBytes.h"

using ads::CPManager;
using ads::GPStatus;
using platform::Value;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

// PNG bytes of a w by h picture.
std::string png(int w, int h, uint32_t argb = 0xFF3AA0FF) { return testsupport::pngBytes(platform::BitmapData(w, h, true, argb)); }

// The query value of a key in a request target.
std::string query(const std::string& target, const std::string& key) {
  // Takes the first place where the key and "=" stand together, wherever that is in the target.
  auto at = target.find(key + "=");
  if (at == std::string::npos) return "<none>";
  at += key.size() + 1;
  // In "/gpinfo/?id=a&r=0.5" the value of id starts at 12 and '&' stands at 13, so one character
  // is cut. For the last key find() gives npos, and the huge length that results makes substr()
  // run to the end.
  return target.substr(at, target.find('&', at) - at);
}

class RemoteSwitchTest : public AdsTest {
 protected:
  LoopbackServer server;
  void SetUp() override {
    AdsTest::SetUp();
    platform::Settings::instance().set("makerHost", server.base());
    platform::Settings::instance().set("appVersion", "2.3.1");
  }
  // Opens the saved file by name instead of asking GPStatus, so it shows what was written and not
  // what the object holds in memory.
  std::string stored() { return platform::SavedState::open(GPStatus::SAVE_FILE)->getString("status"); }
};

TEST_F(RemoteSwitchTest, FirstUseWritesTheDefaultsAndAnAnswerIsStored) {
  pose("android-phone");
  server.route("/gpinfo/", Reply(200, R"({"status":"on"})"));
  auto gp = GPStatus::getInstance();
  auto file = platform::SavedState::open(GPStatus::SAVE_FILE);
  // Read before check(), so these are the defaults written on creation, with no answer involved.
  EXPECT_EQ(file->data(), (Value{{"ver", "1.0"}, {"status", "off"}}));
  EXPECT_FALSE(gp->isAvaliable());
  gp->check();
  ASSERT_TRUE(until([] { return requestDone("/gpinfo/"); }));
  const auto target = server.requests().at(0).target;
  EXPECT_EQ(query(target, "id"), "seaside.2.3.1");
  double r = std::stod(query(target, "r"));
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 1);
  EXPECT_EQ(stored(), "on");
  EXPECT_TRUE(gp->isAvaliable());

  // The next launch starts from the stored switch; an answer without "status" changes nothing.
  fresh();
  // The key is "state" here, so its "off" must not replace the stored "on".
  server.route("/gpinfo/", Reply(200, R"({"state":"off"})"));
  auto again = GPStatus::getInstance();
  // Asked before check(), so the value can only come from the saved file.
  EXPECT_TRUE(again->switchOn());
  again->check();
  ASSERT_TRUE(until([] { return requestDone("/gpinfo/"); }));
  EXPECT_EQ(stored(), "on");
}

TEST_F(RemoteSwitchTest, FailuresKeepTheStoredSwitchAndIOSAsksNothing) {
  pose("android-phone");
  // A switch answer of megabytes is no answer either.
  for (Reply r : {Reply(500, "down"), Reply(200, "{broken"), Reply(200, R"({"status":"on","pad":")" + std::string(2 << 20, 'x') + "\"}")}) {
    fresh();
    server.route("/gpinfo/", r);
    GPStatus::getInstance()->check();
    ASSERT_TRUE(until([] { return requestDone("/gpinfo/"); }));
    // The third body is well-formed and says "on", but is padded with 2 << 20 = 2,097,152
    // characters, so "off" shows that its size alone rules it out.
    EXPECT_EQ(stored(), "off");
  }
  fresh();
  pose("ios-phone");
  GPStatus::getInstance()->check();
  frames(3);
  // The three hits are those of the loop above, one for each reply; iOS adds none.
  EXPECT_EQ(server.hits("/gpinfo/"), 3);
  // On iOS the answer is yes although the stored switch still says "off".
  EXPECT_TRUE(GPStatus::getInstance()->isAvaliable());
}

// Counts the deliveries and keeps the last list. Tests that go through several rounds make a new
// one each time, so that the count starts at 0 again.
struct Consumer : platform::Object {
  int calls = 0;
  CPManager::IconList got;
  void take(const CPManager::IconList& l) {
    ++calls;
    got = l;
  }
  CPManager::Consumer cb() { return {this, &Consumer::take}; }
};

class FeedTest : public AdsTest {
 protected:
  LoopbackServer server;
  std::shared_ptr<Consumer> consumer = std::make_shared<Consumer>();
  void SetUp() override {
    AdsTest::SetUp();
    platform::Settings::instance().set("makerHost", server.base());
    server.route("/res/more.png", Reply(200, png(190, 190, 0x80FF0000), "image/png"));
    for (int i = 0; i < 4; ++i) server.route("/res/i" + std::to_string(i) + ".png", Reply(200, png(190, 190), "image/png"));
  }
  void feed(const std::string& body) { server.route("/appinfo/getUnityInfo/", Reply(200, body, "application/json")); }
  void start() {
    auto m = CPManager::getInstance();
    m->getCps(consumer->cb());
    m->start();
    // A failed ASSERT leaves just this helper, not the test that called it, so the caller still
    // runs on to its own checks.
    ASSERT_TRUE(until([] { return requestDone("/appinfo/getUnityInfo/"); }));
  }
  // The extra text goes inside the array, after the last app, so it has to bring its own leading
  // comma. BASE is a placeholder that withBase() fills in.
  static std::string apps(int n, const std::string& extra = "") {
    std::string s = R"({"baseUrl":"BASE/res/","more":"more.png","apps":[)";
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"({"icon":"i)" + std::to_string(i) + R"(.png","link":"https://apps.test/)" + std::to_string(i) + R"("})";
    return s + extra + "]}";
  }
  std::string withBase(std::string body) {
    // The search restarts at the front after each replacement, so it ends only because the
    // server's address does not contain BASE itself. The key "baseUrl" is lower case and stays as
    // it is.
    for (auto at = body.find("BASE"); at != std::string::npos; at = body.find("BASE")) body.replace(at, 4, server.base());
    return body;
  }
};

TEST_F(FeedTest, TheRequestNamesTheAppAndItsPlatform) {
  for (const char* device : {"android-phone", "ios-tablet", "desktop-linux"}) {
    SCOPED_TRACE(device);
    fresh();
    platform::Settings::instance().set("makerHost", server.base());
    pose(device);
    platform::Settings::instance().set("appId", "com.test/seaside app");
    feed("{}");
    start();
    // The server keeps the requests of the earlier devices, so this pass's request is the last
    // one.
    const auto target = server.requests().back().target;
    EXPECT_EQ(query(target, "app_id"), "com.test%2Fseaside%20app");
    // Only two platform names are sent: the desktop asks as "ios", like the tablet.
    EXPECT_EQ(query(target, "platform"), std::string(device) == "android-phone" ? "android" : "ios");
    EXPECT_NE(query(target, "r"), "<none>");
    EXPECT_EQ(CPManager::getInstance()->app_id, "com.test/seaside app");
  }
}

TEST_F(FeedTest, ItemsComeInOrderAndTheBadgePictureLoadsFirstOffIOS) {
  pose("android-phone");
  feed(withBase(apps(2, R"(,{"icon":"x.png","link":""})")));
  start();
  ASSERT_EQ(consumer->calls, 1);
  auto& got = consumer->got;
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]->url(), server.url("/res/i0.png"));
  EXPECT_EQ(got[1]->link(), "https://apps.test/1");
  // An empty link is an empty slot: nothing in it, and no picture asked for.
  EXPECT_EQ(got[2]->status(), 0);
  EXPECT_EQ(got[2]->numChildren(), 0);
  // Items with a link carry a badge first and the running indicator on top.
  ASSERT_EQ(got[0]->numChildren(), 2);
  EXPECT_NE(dynamic_cast<ads::ui::MoreIcon*>(got[0]->getChildAt(0)), nullptr);
  EXPECT_EQ(got[0]->getChildAt(1), got[0]->indicator());
  EXPECT_DOUBLE_EQ(got[0]->indicator()->scaleX(), 0.7);
  EXPECT_FALSE(got[0]->mouseEnabled);

  // The badge's picture was queued before any icon.
  for (auto& it : got) it->updateView({0, 0, 100, 10000});
  // The view given above is 10,000 high, so it takes in the items and those with a link ask for
  // their pictures.
  ASSERT_TRUE(until([] { return CPManager::getInstance()->queued() == 0; }));
  ASSERT_NE(ads::ui::MoreIcon::picture(), nullptr);
  std::vector<std::string> order;
  // The prefix "[ICONLoader] load icon " is 23 characters long, so substr(23) leaves the bare
  // address.
  for (auto& e : platform::EventLog::instance().entries())
    if (e.kind == "trace" && e.fields.value("text", "").rfind("[ICONLoader] load icon ", 0) == 0)
      order.push_back(e.fields.value("text", "").substr(23));
  EXPECT_EQ(order, (std::vector<std::string>{server.url("/res/more.png"), server.url("/res/i0.png"), server.url("/res/i1.png")}));
  // Each picture is centred on its item, beneath the badge, which now shows the shared picture.
  auto* pic = got[0]->picture();
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(got[0]->getChildAt(0), pic);
  // Half of the 190 pixel picture, which puts its middle on the item's origin.
  EXPECT_DOUBLE_EQ(pic->x(), -95);
  EXPECT_DOUBLE_EQ(pic->y(), -95);
  EXPECT_TRUE(pic->smoothing);
  EXPECT_EQ(got[0]->indicator(), nullptr);
  EXPECT_TRUE(dynamic_cast<ads::ui::MoreIcon*>(got[0]->getChildAt(1))->drawn());
  // A picture is never asked for twice.
  for (auto& it : got) it->updateView({0, 0, 100, 10000});
  frames(3);
  EXPECT_EQ(server.hits("/res/i0.png"), 1);
}

TEST_F(FeedTest, IOSItemsCarryNoBadge) {
  pose("ios-phone");
  feed(withBase(apps(1)));
  start();
  ASSERT_EQ(consumer->got.size(), 1u);
  // The one child is the running indicator. The feed does name a badge picture, but on iOS it is
  // neither queued nor fetched.
  EXPECT_EQ(consumer->got[0]->numChildren(), 1);
  EXPECT_EQ(CPManager::getInstance()->queued(), 0u);
  frames(5);
  EXPECT_EQ(server.hits("/res/more.png"), 0);
}

TEST_F(FeedTest, AFailedPictureKeepsItsIndicatorAndTheQueueGoesOn) {
  pose("ios-phone");
  // missing.png has no route on the server, while i1.png has one from SetUp().
  feed(withBase(R"({"baseUrl":"BASE/res/","apps":[{"icon":"missing.png","link":"https://a.test"},{"icon":"i1.png","link":"https://b.test"}]})"));
  start();
  for (auto& it : consumer->got) it->updateView({0, 0, 100, 10000});
  // The queue empties when the last picture is asked for; it arrives a little later.
  ASSERT_TRUE(until([&] { return CPManager::getInstance()->queued() == 0 && consumer->got[1]->picture(); }));
  EXPECT_NE(consumer->got[0]->indicator(), nullptr);
  EXPECT_EQ(consumer->got[0]->picture(), nullptr);
  EXPECT_NE(consumer->got[1]->picture(), nullptr);
}

TEST_F(FeedTest, BadFeedsLeaveTheListUnsetAndEmptyOnesEmpty) {
  pose("android-phone");
  for (Reply r : {Reply(200, "<html>"), Reply(404, "")}) {
    fresh();
    platform::Settings::instance().set("makerHost", server.base());
    server.route("/appinfo/getUnityInfo/", r);
    consumer = std::make_shared<Consumer>();
    start();
    frames(2);
    EXPECT_EQ(consumer->calls, 0);
    // An unset list means that no usable feed came; the empty feed below instead counts as an
    // answer and is delivered.
    EXPECT_FALSE(CPManager::getInstance()->list().has_value());
  }
  fresh();
  platform::Settings::instance().set("makerHost", server.base());
  feed(R"({"baseUrl":"x","apps":[]})");
  consumer = std::make_shared<Consumer>();
  start();
  EXPECT_EQ(consumer->calls, 1);
  EXPECT_TRUE(consumer->got.empty());
}

TEST_F(FeedTest, OnlyTheLatestConsumerIsCalledAndALateOneAtOnce) {
  pose("ios-phone");
  feed(withBase(apps(2)));
  auto first = std::make_shared<Consumer>();
  // start() registers the fixture's consumer after this one, which replaces it before the feed
  // arrives.
  CPManager::getInstance()->getCps(first->cb());
  start();
  EXPECT_EQ(first->calls, 0);
  EXPECT_EQ(consumer->calls, 1);
  auto late = std::make_shared<Consumer>();
  CPManager::getInstance()->getCps(late->cb());
  // No frame runs in between: with the list already there, getCps() calls the consumer before it
  // returns.
  EXPECT_EQ(late->calls, 1);
  EXPECT_EQ(late->got.size(), 2u);
}

TEST_F(FeedTest, AHugeFeedIsRefusedUnreadALongOneGivesTheColumnItsFirstAndAFieldOfAnotherTypeItsFallback) {
  pose("ios-phone");
  // A feed of 700,000 entries (28 MB) is no feed: it is refused before anything reads it.
  std::string body = R"({"baseUrl":"BASE/res/","apps":[)";
  body.reserve(700000 * 40);
  for (int i = 0; i < 700000; ++i) body += std::string(i ? "," : "") + R"({"icon":"i0.png","link":"https://a.test/"})";
  feed(withBase(body + "]}"));
  start();
  frames(2);
  EXPECT_EQ(consumer->calls, 0);
  EXPECT_FALSE(CPManager::getInstance()->list().has_value());
  EXPECT_TRUE(traced("reply larger than"));

  // One longer than the column: its first few, with a trace.
  fresh();
  platform::Settings::instance().set("makerHost", server.base());
  feed(withBase(apps(int(CPManager::MAX_APPS) + 30)));
  consumer = std::make_shared<Consumer>();
  start();
  ASSERT_EQ(consumer->calls, 1);
  EXPECT_EQ(consumer->got.size(), CPManager::MAX_APPS);
  // 50 + 30 = 80. Both numbers are spelled out in the text, so a change of MAX_APPS has to be made
  // here too.
  EXPECT_TRUE(traced("house-ad feed of 80 apps; the column takes the first 50"));

  fresh();
  platform::Settings::instance().set("makerHost", server.base());
  feed(withBase(R"({"baseUrl": 7, "more": {}, "apps": [{"icon": 5, "link": ["x"]}, 3, "text"]})"));
  consumer = std::make_shared<Consumer>();
  start();
  ASSERT_EQ(consumer->calls, 1);
  // Even the entries that are no objects, 3 and "text", each give an item, so the count matches
  // the feed's.
  EXPECT_EQ(consumer->got.size(), 3u);
}

TEST_F(FeedTest, WithoutAHostNothingIsAsked) {
  platform::Settings::instance().set("makerHost", "");
  CPManager::getInstance()->getCps(consumer->cb());
  // Called directly, because the fixture's start() would wait for a request that is never sent.
  CPManager::getInstance()->start();
  frames(3);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_TRUE(traced("no house-ad feed"));
  EXPECT_EQ(consumer->calls, 0);
}

}  // namespace
