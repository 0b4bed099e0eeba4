// Single instances: made once on first use, forgotten one by one or all at once, the newest
// first, with nothing left standing after a reset of all.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Single.h"

using platform::Single;
using platform::Singles;

namespace {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

struct Clock2 {
  int ticks = 0;
};

// Leans on Clock2 and, when forgotten, on a service that may have gone before it.
struct Mixer {
  void retire() { journal().push_back("mixer"); }
};
struct Panel {
  Panel() { Single<Clock2>::get(); }
  void retire() {
    // Still the instance while it retires.
    journal().push_back(Single<Panel>::existing().get() == this ? "panel" : "panel, no longer the instance");
    Single<Mixer>::get();
  }
};

struct Refused {
  int n = 0;
};

int stateResets = 0;
const Singles::StateReset countResets([] { ++stateResets; });

class SingleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Singles::resetAll();
    journal().clear();
  }
  void TearDown() override { Singles::resetAll(); }
};

}  // namespace

TEST_F(SingleTest, MadeOnceAndMadeAgainAfterAReset) {
  EXPECT_EQ(Single<Clock2>::existing(), nullptr);
  auto a = Single<Clock2>::get();
  a->ticks = 5;
  EXPECT_EQ(Single<Clock2>::get(), a);
  Single<Clock2>::reset();
  EXPECT_EQ(Single<Clock2>::existing(), nullptr);
  auto b = Single<Clock2>::get();
  EXPECT_NE(b, a);
  EXPECT_EQ(b->ticks, 0);
  // A maker is asked only when none stands.
  int made = 0;
  Single<Clock2>::get([&] {
    ++made;
    return std::make_shared<Clock2>();
  });
  EXPECT_EQ(made, 0);
}

TEST_F(SingleTest, ResetAllForgetsTheNewestFirstAndWhatForgettingMadeAgain) {
  std::weak_ptr<Clock2> clock = Single<Clock2>::get();
  Single<Panel>::get();
  Single<Mixer>::get();
  const int before = stateResets;
  Singles::resetAll();
  // The mixer went first; the panel, retiring, reached for it and made it again, and that one
  // was forgotten too.
  EXPECT_EQ(journal(), (std::vector<std::string>{"mixer", "panel", "mixer"}));
  EXPECT_TRUE(clock.expired());
  EXPECT_EQ(Single<Clock2>::existing(), nullptr);
  EXPECT_EQ(Single<Mixer>::existing(), nullptr);
  EXPECT_EQ(Single<Panel>::existing(), nullptr);
  EXPECT_EQ(stateResets, before + 1);
}

TEST_F(SingleTest, AnInstanceForgottenAloneIsNotForgottenTwice) {
  Single<Mixer>::get();
  Single<Mixer>::reset();
  Single<Mixer>::reset();
  Singles::resetAll();
  EXPECT_EQ(journal(), std::vector<std::string>{"mixer"});
}

TEST_F(SingleTest, AMakerThatThrowsLeavesNoInstance) {
  EXPECT_THROW(Single<Refused>::get([]() -> std::shared_ptr<Refused> { throw std::runtime_error("no bridge"); }),
               std::runtime_error);
  EXPECT_EQ(Single<Refused>::existing(), nullptr);
  Singles::resetAll();
  EXPECT_EQ(Single<Refused>::get()->n, 0);
}
