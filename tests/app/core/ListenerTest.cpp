#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "app/ExEvent.h"
#include "app/Listener.h"
#include "platform/core/Value.h"

using app::Listener;
using app::ListenerCallback;
using app::Payload;

namespace {
// A subscriber that records every call into a shared journal.
struct Sub : platform::Object {
  std::string tag;
  std::vector<std::string>* journal = nullptr;
  std::function<void(Payload&)> extra;
  Sub(std::string t, std::vector<std::string>* j) : tag(std::move(t)), journal(j) {}
  void onMsg(Payload& p) {
    journal->push_back(tag);
    if (extra) extra(p);
  }
  void onOther(Payload&) { journal->push_back(tag + "*"); }
};
}  // namespace

TEST(Listener, BucketsRunByPriorityThenOrderOfRegistration) {
  std::vector<std::string> j;
  Sub a("a", &j), b("b", &j), c("c", &j), d("d", &j);
  Listener l;
  l.addListener("T", &Sub::onMsg, &a);       // 5
  l.addListener("T", &Sub::onMsg, &b, 10);
  l.addListener("T", &Sub::onMsg, &c, 1);
  l.addListener("T", &Sub::onMsg, &d);       // 5, after a
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"c", "a", "d", "b"}));
}

TEST(Listener, APairIsRegisteredOnceButOtherPairsAreNot) {
  std::vector<std::string> j;
  Sub a("a", &j), b("b", &j);
  Listener l;
  l.addListener("T", &Sub::onMsg, &a);
  l.addListener("T", &Sub::onMsg, &a, 2);  // same pair, other priority: still once
  l.addListener("T", &Sub::onOther, &a);   // same object, other function
  l.addListener("T", &Sub::onMsg, &b);     // same function, other object
  l.addListener("U", &Sub::onMsg, &a);     // other type
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"a", "a*", "b"}));
  EXPECT_EQ(l.count("T"), 3u);
}

TEST(Listener, RemovedPairReAddedBeforeTheSweepIsCalledOnceAndStays) {
  std::vector<std::string> j;
  Sub a("a", &j), b("b", &j);
  Listener l;
  l.addListener("T", &Sub::onMsg, &a);
  l.addListener("T", &Sub::onMsg, &b);
  l.removeListener("T", &Sub::onMsg, &a);
  EXPECT_EQ(l.findListener("T", &Sub::onMsg, &a), nullptr);
  l.addListener("T", &Sub::onMsg, &a);  // anew, at the end of its bucket
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"b", "a"}));
  j.clear();
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"b", "a"}));
  // Removing again marks the new entry.
  l.removeListener("T", &Sub::onMsg, &a);
  j.clear();
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"b"}));
}

TEST(Listener, ChangesDuringABroadcast) {
  std::vector<std::string> j;
  Sub self("self", &j), later("later", &j), added("added", &j), addedLate("late", &j), tail("tail", &j);
  Listener l;
  // The first removes itself and an entry further on; then adds one to its own bucket and one
  // to a later bucket: both added ones are reached in this same broadcast.
  self.extra = [&](Payload&) {
    l.removeListener("T", &Sub::onMsg, &self);
    l.removeListener("T", &Sub::onMsg, &later);
    l.addListener("T", &Sub::onMsg, &added);
    l.addListener("T", &Sub::onMsg, &addedLate, 9);
  };
  l.addListener("T", &Sub::onMsg, &self);
  l.addListener("T", &Sub::onMsg, &later);
  l.addListener("T", &Sub::onMsg, &tail);
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"self", "tail", "added", "late"}));
  j.clear();
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"tail", "added", "late"}));
  EXPECT_EQ(l.count("T"), 3u);
}

TEST(Listener, NestedBroadcastOfTheSameTypeDoesNotSweepUnderTheOuterWalk) {
  std::vector<std::string> j;
  Sub a("a", &j), b("b", &j), c("c", &j);
  Listener l;
  int depth = 0;
  a.extra = [&](Payload&) {
    if (depth++ > 0) return;
    l.removeListener("T", &Sub::onMsg, &b);
    l.broadcast("T");  // the inner walk ends first; b's entry must survive until the outer ends
  };
  l.addListener("T", &Sub::onMsg, &a);
  l.addListener("T", &Sub::onMsg, &b);
  l.addListener("T", &Sub::onMsg, &c);
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"a", "a", "c", "c"}));
  EXPECT_EQ(l.count("T"), 2u);
}

TEST(Listener, CallerDataIsOneSharedObjectAndOtherwiseEachCallGetsItsOwn) {
  Listener l;
  std::vector<const Payload*> seen;
  std::vector<std::string> messages;
  int i = 0;
  platform::Object owner;
  auto first = ListenerCallback::fn(&owner, [&](Payload& p) {
    seen.push_back(&p);
    messages.push_back(p.message());
    p.set("n", ++i);  // visible to the callbacks after it when shared
  });
  auto second = ListenerCallback::fn(&owner, [&](Payload& p) {
    seen.push_back(&p);
    messages.push_back(p.message() + ":" + std::to_string(int(p.number("n"))));
  });
  l.addListener("RESIZE", first);
  l.addListener("RESIZE", second);
  auto data = app::makePayload({{"n", 10}});
  l.broadcast("RESIZE", data);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], data.get());
  EXPECT_EQ(seen[1], data.get());
  EXPECT_EQ(messages, (std::vector<std::string>{"RESIZE", "RESIZE:1"}));
  EXPECT_EQ(data->message(), "RESIZE");

  seen.clear();
  messages.clear();
  l.broadcast("RESIZE");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(messages[1], "RESIZE:0");  // a fresh payload: the first callback's field is not there
}

TEST(Listener, DeadObjectsAndUnknownTypesAreHarmless) {
  std::vector<std::string> j;
  Listener l;
  l.broadcast("nobody");
  l.removeListener("nobody", ListenerCallback());
  Sub keep("keep", &j);
  {
    Sub gone("gone", &j);
    l.addListener("T", &Sub::onMsg, &gone);
    l.addListener("T", &Sub::onMsg, &keep);
  }
  l.broadcast("T");
  EXPECT_EQ(j, (std::vector<std::string>{"keep"}));
}

// A subscriber that dies without unregistering leaves its entry behind; a new object made at
// the same address must still be able to register (the dead entry is not "the same pair").
TEST(Listener, ANewObjectAtADeadSubscribersAddressIsRegistered) {
  std::vector<std::string> j;
  Listener l;
  alignas(Sub) unsigned char room[sizeof(Sub)];
  auto* first = new (room) Sub("first", &j);
  l.addListener("T", &Sub::onMsg, first);
  first->~Sub();
  auto* second = new (room) Sub("second", &j);
  l.addListener("T", &Sub::onMsg, second);
  EXPECT_EQ(l.count("T"), 1u);
  l.broadcast("T");
  EXPECT_EQ(j, std::vector<std::string>{"second"});
  l.removeListener("T", ListenerCallback(second, &Sub::onMsg));
  l.broadcast("T");
  EXPECT_EQ(j.size(), 1u);
  second->~Sub();
}

TEST(ExEvent, CloneKeepsTheSamePayload) {
  auto data = app::makePayload();
  data->setPoint("pt", {3, 4});
  app::ExEvent e("CLICK_EFFECT", data, true);
  auto copy = e.clone();
  auto* ex = dynamic_cast<app::ExEvent*>(copy.get());
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->_data, data);
  EXPECT_TRUE(ex->bubbles());
  EXPECT_EQ(ex->_data->point("pt").y, 4);
}
