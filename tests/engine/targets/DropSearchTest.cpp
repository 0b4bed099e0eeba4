// The kind filter and the search of nested targets shared by every drop target.
#include "app/Constant.h"
#include "engine/EngineTest.h"
#include "engine/base/DropContainer.h"
#include "engine/base/InteractiveContainer.h"

using app::Constant;
using engine::IDropHandler;
using engine::base::DropContainer;
using engine::base::InteractiveContainer;
using engine::base::InteractiveObj;
using engine::vo::TouchedPointItem;

namespace {
// A target whose zone test says yes or no as told.
struct Fixture : DropContainer {
  bool zone = true;
  int zoneTests = 0;
  bool canAcceptItem(const TouchedPointItem&) override {
    ++zoneTests;
    return zone;
  }
};
struct Holder : InteractiveContainer {
  bool zone = true;
  bool canAcceptItem(const TouchedPointItem&) override { return zone; }
};

std::shared_ptr<InteractiveObj> thing(int kind) {
  auto o = platform::make<InteractiveObj>();
  o->type = kind;
  return o;
}
}  // namespace

using DropSearch = EngineTest;

TEST_F(DropSearch, KindListsTable) {
  struct Case {
    std::vector<int> accept, refuse;
    int kind;
    bool taken;
  } cases[] = {
      {{}, {Constant::TYPE_CART}, Constant::TYPE_HAT, true},
      {{}, {Constant::TYPE_CART}, Constant::TYPE_CART, false},
      {{}, {Constant::TYPE_CART}, 0, true},  // a kind never set is taken by a refuse list
      {{Constant::TYPE_PERSON}, {}, Constant::TYPE_HAT, false},
      {{Constant::TYPE_PERSON}, {}, Constant::TYPE_PERSON, true},
      {{Constant::TYPE_PERSON}, {}, 0, false},  // and never by an accept list
      {{Constant::TYPE_CART}, {Constant::TYPE_CART}, Constant::TYPE_CART, true},  // refuse list not consulted
      {{}, {}, Constant::TYPE_CART, true},  // an emptied refuse list takes the cart
  };
  for (auto& c : cases) {
    auto f = platform::make<Fixture>();
    f->acceptableList = c.accept;
    f->disacceptableList = c.refuse;
    world_->addChild(f);
    auto o = thing(c.kind);
    TouchedPointItem item(o);
    EXPECT_EQ(f->findHandler(item) == f.get(), c.taken) << "kind " << c.kind;
    // A refused kind never reaches the zone test.
    if (!c.taken) {
      EXPECT_EQ(f->zoneTests, 0) << "kind " << c.kind;
    }
  }
}

TEST_F(DropSearch, HiddenTargetsAndTargetsInHiddenClipsTakeNothing) {
  auto clip = platform::make<platform::Sprite>();
  world_->addChild(clip);
  auto f = platform::make<Fixture>();
  clip->addChild(f);
  TouchedPointItem item(thing(Constant::TYPE_HAT));
  EXPECT_EQ(f->findHandler(item), f.get());
  clip->setVisible(false);
  EXPECT_EQ(f->findHandler(item), nullptr);
  clip->setVisible(true);
  f->setVisible(false);
  EXPECT_EQ(f->findHandler(item), nullptr);
  EXPECT_FALSE(f->isVisible());
  // The topmost ancestor is not asked.
  f->setVisible(true);
  stage_->setVisible(false);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(DropSearch, NestedTargetsWinAndTheLastHandlerNeverTakesItBack) {
  auto outer = platform::make<Fixture>();
  world_->addChild(outer);
  auto shelf = platform::make<platform::Sprite>();
  outer->addChild(shelf);
  outer->addChildContainer(*shelf);
  auto inner = platform::make<Fixture>();
  shelf->addChild(inner);
  auto own = platform::make<Fixture>();  // a target among the outer's own children
  outer->addChild(own);
  TouchedPointItem item(thing(Constant::TYPE_HAT));
  // Sub-containers first, then its own children, then itself.
  EXPECT_EQ(outer->findHandler(item), inner.get());
  inner->zone = false;
  EXPECT_EQ(outer->findHandler(item), own.get());
  own->zone = false;
  EXPECT_EQ(outer->findHandler(item), outer.get());
  // Excluded as last handler: a nested one may still take it, the excluded one never.
  inner->zone = true;
  EXPECT_EQ(outer->findHandler(item, outer.get()), inner.get());
  inner->zone = false;
  EXPECT_EQ(outer->findHandler(item, outer.get()), nullptr);
  EXPECT_EQ(outer->findHandler(item, inner.get()), outer.get());
  // It registered itself once, at the end of its list.
  ASSERT_EQ(outer->childContainers.size(), 2u);
  EXPECT_EQ(outer->childContainers[1].lock().get(), outer.get());
}

TEST_F(DropSearch, ATargetNeverTakesItselfAndADraggableOneSearchesOnlyItsRegisteredContainers) {
  auto h = platform::make<Holder>();
  h->type = Constant::TYPE_HAT;
  world_->addChild(h);
  TouchedPointItem self(h);
  EXPECT_EQ(h->findHandler(self), nullptr);
  auto nested = platform::make<Fixture>();
  h->addChild(nested);  // its own child, not registered: never searched
  TouchedPointItem item(thing(Constant::TYPE_HAT));
  EXPECT_EQ(h->findHandler(item), h.get());
  auto hand = platform::make<platform::Sprite>();
  h->addChild(hand);
  h->addChildContainer(*hand);
  hand->addChild(nested);
  EXPECT_EQ(h->findHandler(item), nested.get());
  EXPECT_EQ(h->findHandler(item, nested.get()), h.get());
  EXPECT_EQ(h->findHandler(item, h.get()), nested.get());
  // The bases take nothing themselves.
  auto plainBase = platform::make<DropContainer>();
  world_->addChild(plainBase);
  EXPECT_EQ(plainBase->findHandler(item), nullptr);
}
