/*
 * Checks how callbacks compare, and how they treat the lifetime of the object they are bound to
 * without keeping it alive.
 */
#include <gtest/gtest.h>

#include "platform/core/Callback.h"

using namespace platform;

namespace {
struct Counter : Object {
  int hits = 0;
  int last = 0;
  void onHit(int v) { ++hits, last = v; }
  void onOther(int v) { last = -v; }
};
}  // namespace

TEST(Callback, SamePairComparesEqualAndOthersDoNot) {
  auto a = std::make_shared<Counter>();
  auto b = std::make_shared<Counter>();
  Callback<int> c1(a.get(), &Counter::onHit), c2(a, &Counter::onHit);
  Callback<int> other(a.get(), &Counter::onOther), otherObj(b.get(), &Counter::onHit);
  EXPECT_TRUE(c1 == c2);
  EXPECT_FALSE(c1 == other);
  EXPECT_FALSE(c1 == otherObj);
  // Two lambdas cannot be compared, so each fn call makes an identity of its own, which only
  // copies share. To remove such a callback later, a copy has to be kept.
  auto f1 = Callback<int>::fn(a.get(), [](int) {});
  auto f2 = Callback<int>::fn(a.get(), [](int) {});
  auto f1copy = f1;
  EXPECT_TRUE(f1 == f1copy);
  EXPECT_FALSE(f1 == f2);
}

TEST(Callback, DeadObjectIsSkippedNotCalled) {
  Callback<int> cb;
  {
    auto a = std::make_shared<Counter>();
    cb = Callback<int>(a.get(), &Counter::onHit);
    EXPECT_TRUE(cb(3));
    EXPECT_EQ(a->hits, 1);
  }
  EXPECT_FALSE(cb.alive());
  // The call reports through its result whether the target was still there to run.
  EXPECT_FALSE(cb(4));
}

TEST(Callback, WorksFromConstructorsBeforeSharedOwnership) {
  struct SelfRegistering : Object {
    Callback<int> cb{this, &SelfRegistering::onValue};
    int got = 0;
    void onValue(int v) { got = v; }
  };
  // An object with no shared owner offers no lifetime to watch, and must not be mistaken for a
  // dead one.
  SelfRegistering s;  // not owned by a shared pointer
  EXPECT_TRUE(s.cb(7));
  EXPECT_EQ(s.got, 7);
}
