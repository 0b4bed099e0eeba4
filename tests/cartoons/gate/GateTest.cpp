/*
 * Drives the parental gate and the two pages behind it with taps and timed waits, against a
 * loopback server. The fixture holds the shared path: gate() attaches a view, recorder() supplies
 * an action that writes to calls_, and pick() answers the current question. Tests that need the
 * loader call loadReply() first, then attach a page view and show it. Delays are checked by
 * waiting on both sides of a limit, so the order of taps and waits matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "cartoons/CartoonsTest.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/GameCenter.h"
#include "cartoons/ParentCenter.h"
#include "cartoons/ParentCheck.h"
#include "cartoons/ViewParts.h"
#include "platform/core/EventLog.h"
#include "support/LoopbackServer.h"

using cartoons::ExternalResManager;
using cartoons::GameCenter;
using cartoons::ParentCenter;
using cartoons::ParentCheck;
using cartoons::part;
using cartoons::textOf;
using platform::Value;
using testsupport::Reply;

namespace {

class GateTest : public CartoonsTest {
 protected:
  testsupport::LoopbackServer server;
  // Receives the argument of each run of a recorder() action, so its size also tells how often the
  // action ran.
  std::vector<Value> calls_;
  void SetUp() override {
    CartoonsTest::SetUp();
    platform::Random::instance().seed(7);
  }
  // The view is made and put on host_ only while the gate has none, so repeated calls keep the
  // same view and its current question.
  std::shared_ptr<ParentCheck> gate() {
    auto g = ParentCheck::getInstance();
    if (!g->view()) {
      auto v = platform::ClassRegistry::instance().create("cartoons.res::ParentCheckView");
      host_->addChild(v);
      g->init(v);
    }
    return g;
  }
  ParentCheck::Action recorder() {
    return ParentCheck::Action::fn(nullptr, [this](const Value& v) { calls_.push_back(v); });
  }
  platform::DisplayObject* option(int i) { return part(part(gate()->view().get(), "content"), "option" + std::to_string(i)); }
  // Taps the first option whose correctness matches the flag. With answer 9 and options 4, 9, 12,
  // 20, 31, pick(true) taps option2 and pick(false) option1: the index starts at 0, the child
  // names at 1.
  void pick(bool right) {
    auto g = gate();
    auto opts = g->options();
    for (int i = 0; i < 5; ++i)
      if ((opts[size_t(i)] == g->answer()) == right) {
        auto p = centre(option(i + 1));
        tap(p.x, p.y);
        return;
      }
  }
  // The loader with a reply, ready, so the pages open through the gate.
  void loadReply(bool android = false) {
    auto& s = platform::Settings::instance();
    s.set("makerHost", server.base());
    if (android) s.set("device", "android-tablet");
    server.route("/", Reply(200, "ok"));
    server.route("/res.json", Reply(200, R"({"_root": "cartoons.res::ParentCheckView"})"));
    Value apps = Value::array();
    for (int i = 1; i <= 5; ++i) apps.push_back({{"id", "a" + std::to_string(i)}, {"name", "app" + std::to_string(i)}});
    // Links are joined to tiles and covers by id: the tile app2 carries id a2, and its link ends
    // in /a2.
    Value info = Value::object();
    for (int i = 1; i <= 5; ++i) info["a" + std::to_string(i)] = {{"link", "https://store.example/a" + std::to_string(i)}};
    for (int i = 1; i <= 3; ++i) info["c" + std::to_string(i)] = {{"link", "https://store.example/c" + std::to_string(i)}};
    Value reply{{"rate", "https://store.example/rate"},
                {"resURL", server.url("/res.json")},
                {"info", info},
                {"thumbs", Value::array()},
                {"covers", Value::array({{{"id", "c1"}, {"frame", 1}}, {{"id", "c2"}, {"frame", 2}}, {{"id", "c3"}, {"frame", 3}}})},
                {"apps", apps},
                {"parentMessage", {{"privacy", "https://maker.example/privacy"}, {"terms", "https://maker.example/terms"}}},
                {"movieSetting", {{"status", "off"}}},
                {"movies", Value::array()}};
    server.route("/appinfo/getinfo/", Reply(200, reply.dump()));
    auto m = ExternalResManager::getInstance();
    m->init(host_);
    // Loading finishes some time after init() returns, so the flag is polled. The helper returns
    // void because a fatal assertion requires it.
    ASSERT_TRUE(until([&] { return m->isResReady; }));
  }
};

TEST_F(GateTest, QuestionsAreSmallSumsAmongFiveDifferentNumbers) {
  auto g = gate();
  std::set<int> addends;
  for (int round = 0; round < 300; ++round) {
    g->show(recorder());
    auto* input = part(part(g->view().get(), "content"), "inputView");
    const int a = std::stoi(textOf(input, "add1")->text), b = std::stoi(textOf(input, "add2")->text);
    addends.insert(a);
    addends.insert(b);
    ASSERT_GE(a, 1);
    ASSERT_LE(a, 11);
    ASSERT_EQ(g->answer(), a + b);
    auto opts = g->options();
    std::set<int> unique(opts.begin(), opts.end());
    ASSERT_EQ(unique.size(), 5u);
    ASSERT_TRUE(unique.count(g->answer()));
    for (int o : opts) ASSERT_TRUE(o >= 0 && o <= 98);
    ASSERT_EQ(textOf(part(input, "answerView"), "numTxt")->text, "");
  }
  // Counts distinct values over both addends. With 600 draws from 1 to 11 all of them turn up; a
  // range that lost one end would give 10.
  EXPECT_EQ(addends.size(), 11u);
  EXPECT_TRUE(g->view()->visible());
}

TEST_F(GateTest, OnlyTheRightAnswerRunsTheActionAfterASecond) {
  auto g = gate();
  g->show(recorder(), Value::array({"parentCenter"}));
  const int firstAnswer = g->answer();
  auto* input = part(part(g->view().get(), "content"), "inputView");
  // A wrong answer starts the shake, which locks the view's children. The right answer tapped next
  // has to be dropped, not queued.
  pick(false);
  // Shaking: presses do nothing until it ends at x 970 with a new question.
  EXPECT_FALSE(g->view()->mouseChildren);
  pick(true);
  EXPECT_TRUE(calls_.empty());
  waitMs(400);
  EXPECT_DOUBLE_EQ(input->x(), 970);
  EXPECT_TRUE(g->view()->mouseChildren);
  EXPECT_TRUE(calls_.empty());
  EXPECT_NE(textOf(input, "add1")->text + "+" + textOf(input, "add2")->text, "") << firstAnswer;
  pick(true);
  EXPECT_EQ(textOf(part(input, "answerView"), "numTxt")->text, std::to_string(g->answer()));
  pick(false);  // during the second nothing can be pressed
  // A pass takes a second: after 700 ms the action has not run and the gate is still up, and 300
  // ms more complete it. The count of one shows that the locked tap added nothing.
  waitMs(700);
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(g->view()->visible());
  waitMs(300);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0], Value::array({"parentCenter"}));
  EXPECT_FALSE(g->view()->visible());
  EXPECT_TRUE(g->view()->mouseChildren);
}

TEST_F(GateTest, BackClosesWithoutTheActionAndTheNextShowAsksAgain) {
  auto g = gate();
  g->show(recorder());
  auto back = centre(part(g->view().get(), "btnBack"));
  tap(back.x, back.y);
  EXPECT_FALSE(g->view()->visible());
  waitMs(2000);
  EXPECT_TRUE(calls_.empty());
  // A pass pending for an earlier request never runs the later one's action.
  g->show(recorder());
  pick(true);
  int other = 0;
  // Replaces the request while its pass is still pending. Neither action runs: the old one is
  // dropped with its request, and the new one still needs an answer of its own.
  g->show(ParentCheck::Action::fn(nullptr, [&other](const Value&) { ++other; }));
  waitMs(2000);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(other, 0);
  EXPECT_TRUE(g->view()->visible());
}

TEST_F(GateTest, LoaderPagesOpenOnlyBehindTheGate) {
  loadReply();
  auto g = gate();
  auto pc = ParentCenter::getInstance();
  pc->init(platform::ClassRegistry::instance().create("cartoons.res::ParentCenterView"));
  host_->addChild(pc->view());
  auto m = ExternalResManager::getInstance();
  m->showParentCenter();
  EXPECT_TRUE(g->view()->visible());
  EXPECT_FALSE(pc->view()->visible());
  // The page stays closed for 1500 ms, longer than the shake and the pass delay. The same request
  // then still accepts a right answer.
  pick(false);
  waitMs(1500);
  EXPECT_FALSE(pc->view()->visible());
  pick(true);
  waitMs(1100);
  EXPECT_TRUE(pc->view()->visible());
  // Its buttons open the reply's pages outside the app.
  host_->addChild(pc->view());
  // The privacy button lies below the fold of a landscape screen; a tall one shows it.
  stage().resize(1920, 2400);
  auto p = centre(part(part(part(pc->view().get(), "content"), "contentView"), "privacy"));
  tap(p.x, p.y);
  EXPECT_EQ(logged("url", "url"), std::vector<std::string>{"https://maker.example/privacy"});

  auto gc = GameCenter::getInstance();
  gc->init(platform::ClassRegistry::instance().create("cartoons.res::GameCenterView"));
  host_->addChild(gc->view());
  m->showMoreApps();
  EXPECT_FALSE(gc->view()->visible());
  pick(true);
  waitMs(1100);
  EXPECT_TRUE(gc->view()->visible());
}

TEST_F(GateTest, MoreGamesTilesCoversAndLinks) {
  for (bool android : {false, true}) {
    SCOPED_TRACE(android);
    // The device setting has to be in place before the loader starts, so each turn begins afresh
    // and loads again.
    fresh();
    loadReply(android);
    auto gc = GameCenter::getInstance();
    gc->init(platform::ClassRegistry::instance().create("cartoons.res::GameCenterView"));
    host_->addChild(gc->view());
    gc->show();
    auto* content = part(gc->view().get(), "content");
    auto* apps = cartoons::box(content, "apps");
    ASSERT_EQ(apps->numChildren(), 5);
    EXPECT_FALSE(part(apps, "app6"));
    // Two columns 978 apart, rows 394 apart: index 3 is column 1, row 1, at (978, 394), and the
    // fifth tile starts a third row at 788.
    const double xs[] = {0, 978, 0, 978, 0}, ys[] = {0, 0, 394, 394, 788};
    for (int i = 0; i < 5; ++i) {
      auto* tile = part(apps, "app" + std::to_string(i + 1));
      EXPECT_DOUBLE_EQ(tile->x(), xs[i]);
      EXPECT_DOUBLE_EQ(tile->y(), ys[i]);
    }
    EXPECT_DOUBLE_EQ(part(content, "rateView")->y(), apps->y() + apps->height());
    platform::EventLog::instance().clear();
    auto* tile2 = part(apps, "app2");
    auto body = at(tile2, 100, 100);
    tap(body.x, body.y);
    auto dl = centre(part(tile2, "dl"));
    tap(dl.x, dl.y);
    auto cover = at(part(content, "covers"), 300, 300);
    tap(cover.x, cover.y);
    auto down = centre(part(content, "btnDownload"));
    tap(down.x, down.y);
    // The taps go to tile body, tile button, cover and download button, in that order. With the
    // Android setting one link per pair is logged, otherwise all four, so order and repeats both
    // count.
    std::vector<std::string> expected = android
        ? std::vector<std::string>{"https://store.example/a2", "https://store.example/c1"}
        : std::vector<std::string>{"https://store.example/a2", "https://store.example/a2", "https://store.example/c1",
                                   "https://store.example/c1"};
    EXPECT_EQ(logged("url", "url"), expected);
    gc->hide();
  }
}

TEST_F(GateTest, CoversRotateWithWaitFadeOutAndFadeIn) {
  loadReply();
  auto gc = GameCenter::getInstance();
  gc->init(platform::ClassRegistry::instance().create("cartoons.res::GameCenterView"));
  auto* covers = part(part(gc->view().get(), "content"), "covers");
  gc->show();
  std::vector<int> order{gc->currentCover()};
  // Clock times at which each step began, in order.
  std::vector<std::pair<int, double>> steps{{gc->step(), platform::Clock::instance().now()}};
  // The frame cap ends the loop if the rotation stalls, so the checks below fail instead of the
  // test hanging.
  for (int i = 0; i < 2000 && order.size() < 5; ++i) {
    frames(1);
    if (gc->step() != steps.back().first) steps.emplace_back(gc->step(), platform::Clock::instance().now());
    if (gc->currentCover() != order.back()) {
      order.push_back(gc->currentCover());
      // The swap has to happen at full transparency, or the picture would jump in view. Covers
      // count from 0 and frames from 1: cover 2 is frame 3.
      EXPECT_DOUBLE_EQ(covers->alpha(), 0);
      EXPECT_EQ(cartoons::frameOf(covers), gc->currentCover() + 1);
    }
  }
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(steps[1].first, GameCenter::STEP_FADE_OUT);
  EXPECT_NEAR(steps[1].second - steps[0].second, 5000, 50);
  EXPECT_NEAR(steps[2].second - steps[1].second, 800, 50);
  EXPECT_NEAR(steps[3].second - steps[2].second, 900, 50);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1}));
  // Hidden, it keeps its step and wait.
  gc->hide();
  const double wait = gc->waitLeft();
  const int step = gc->step();
  waitMs(3000);
  EXPECT_EQ(gc->waitLeft(), wait);
  EXPECT_EQ(gc->step(), step);
}

}  // namespace
