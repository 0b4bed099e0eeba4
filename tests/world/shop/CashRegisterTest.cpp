// The cash register: a tap prints a receipt with an amount from 10 to 109, taps while it prints
// only click, the receipt waits until a finger pulls it out, the third print earns the medal
// once; a receipt that nothing takes is never stuck in the register.
#include "app/rewards/RewardsCollection.h"
#include "platform/core/TextField.h"
#include "world/shop/ShopTest.h"

using app::rewards::RewardsCollection;
using platform::Point;
using world::shangdian::CashMachine;
using world::shangdian::Invoice;

class CashRegisterTest : public ShopTest {
 protected:
  CashMachine& reg() { return get<CashMachine>("cashMachine"); }
  Point body() { return stageOf(reg(), {0, -60}); }
  Point receiptPoint() {
    auto* iv = reg().getChildByName("invoiceView");
    EXPECT_TRUE(iv);
    auto b = iv ? iv->getBounds(nullptr) : platform::Rectangle{};
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void printAndWait() {
    script("tap " + pt(body()));
    frames(reg().totalFrames() + 2);
  }
  // Pulls the waiting receipt out with finger 4 and lets it go on the floor.
  std::shared_ptr<Invoice> pull() {
    Point p = receiptPoint();
    script("down 4 " + pt(p));
    auto* r = dynamic_cast<Invoice*>(game_->dragLayer->numChildren()
                                         ? game_->dragLayer->getChildAt(game_->dragLayer->numChildren() - 1)
                                         : nullptr);
    script("move 4 " + pt({p.x - 300, p.y + 200}));
    script("up 4 " + pt({p.x - 300, p.y + 200}));
    return r ? std::static_pointer_cast<Invoice>(r->self()) : nullptr;
  }
};

TEST_F(CashRegisterTest, ATapPrintsAReceiptThatWaitsUntilItIsPulledOut) {
  auto& m = reg();
  EXPECT_EQ(m.currentFrame(), 1);
  EXPECT_FALSE(m.mouseChildren);
  script("tap " + pt(body()));
  EXPECT_EQ(soundCount("FX_PRINT"), 1);
  EXPECT_EQ(m.printCount(), 1);
  const int money = m.money;
  EXPECT_GE(money, 10);
  EXPECT_LE(money, 109);
  frames(3);
  EXPECT_GT(m.currentFrame(), 1);
  // The display shows the amount while printing.
  auto* screen = dynamic_cast<platform::DisplayObjectContainer*>(m.getChildByName("screen"));
  ASSERT_TRUE(screen);
  auto* txt = dynamic_cast<platform::TextField*>(screen->getChildByName("_txt"));
  ASSERT_TRUE(txt);
  EXPECT_EQ(txt->text, std::to_string(money));
  // Taps while printing only click.
  int clicks = soundCount("FX_CLICK");
  script("tap " + pt(body()));
  EXPECT_EQ(soundCount("FX_CLICK"), clicks + 1);
  EXPECT_EQ(m.printCount(), 1);
  EXPECT_EQ(m.money, money);
  frames(m.totalFrames());
  EXPECT_EQ(m.currentFrame(), m.totalFrames());
  EXPECT_TRUE(m.receiptWaiting());
  EXPECT_TRUE(m.mouseChildren);
  auto* drawn = dynamic_cast<platform::DisplayObjectContainer*>(m.getChildByName("invoiceView"));
  ASSERT_TRUE(drawn);
  auto* drawnAmount = dynamic_cast<platform::TextField*>(drawn->getChildByName("_txt"));
  ASSERT_TRUE(drawnAmount);
  EXPECT_EQ(drawnAmount->text, std::to_string(money));
  // A tap on the register while the receipt waits prints nothing.
  script("tap " + pt(body()));
  frames(2);
  EXPECT_EQ(m.printCount(), 1);
  EXPECT_EQ(m.currentFrame(), m.totalFrames());

  Point p = receiptPoint();
  script("down 4 " + pt(p));
  ASSERT_GT(game_->dragLayer->numChildren(), 0);
  auto* receipt = dynamic_cast<Invoice*>(game_->dragLayer->getChildAt(game_->dragLayer->numChildren() - 1));
  ASSERT_TRUE(receipt);
  auto keep = std::static_pointer_cast<Invoice>(receipt->self());
  EXPECT_EQ(receipt->type, app::Constant::TYPE_INVOICE);
  EXPECT_EQ(m.currentFrame(), 1);
  EXPECT_FALSE(m.receiptWaiting());
  EXPECT_FALSE(m.mouseChildren);
  auto* amount = dynamic_cast<platform::TextField*>(receipt->getChildByName("_txt"));
  ASSERT_TRUE(amount);
  EXPECT_EQ(amount->text, std::to_string(money));
  script("move 4 " + pt({p.x - 300, p.y + 200}));
  script("up 4 " + pt({p.x - 300, p.y + 200}));
  EXPECT_TRUE(keep->parent());
  EXPECT_NE(keep->parent(), game_->dragLayer.get());
  // Made while playing: used up, it is gone.
  keep->reborn();
  waitMs(1500);
  EXPECT_EQ(keep->parent(), nullptr);
  // The register prints again.
  printAndWait();
  EXPECT_EQ(m.printCount(), 2);
}

TEST_F(CashRegisterTest, TheThirdPrintEarnsTheMedalOnce) {
  auto rewards = RewardsCollection::getInstance();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    printAndWait();
    EXPECT_EQ(reg().printCount(), n);
    EXPECT_EQ(rewards->hasGot(RewardsCollection::MEDAL_CASH), n >= 3);
    EXPECT_TRUE(pull());
  }
  EXPECT_EQ(soundCount("FX_PRINT"), 4);
  EXPECT_EQ(soundCount("FX_REWARD"), 1);
}

TEST_F(CashRegisterTest, TheAmountIsAlwaysFrom10To109) {
  auto& m = reg();
  platform::Random::instance().seed(3);
  int lo = 1000, hi = -1;
  for (int i = 0; i < 400; ++i) {
    m.handleClick();
    lo = std::min(lo, m.money);
    hi = std::max(hi, m.money);
    m.gotoAndStop(1);  // cut the print short: the next tap prints again
  }
  EXPECT_GE(lo, 10);
  EXPECT_LE(hi, 109);
  EXPECT_LE(lo, 12);
  EXPECT_GE(hi, 107);
}

TEST_F(CashRegisterTest, ARegisterWithoutItsDrawnReceiptDropsTheReceiptOut) {
  platform::SymbolLibrary::instance().loadString(
      R"({"test.shop::BareRegister": {"frames": 4, "children": [{"rect": [-60, -100, 120, 100], "fill": "#ef5350"}]}})",
      "bare-register.json");
  platform::ClassRegistry::instance().add<CashMachine>("test.shop::BareRegister");
  auto m = make<CashMachine>("test.shop::BareRegister");
  m->setX(1500), m->setY(900);
  inside().addChild(m);
  m->handleClick();
  frames(m->totalFrames() + 1);
  EXPECT_TRUE(traced("no invoiceView"));
  EXPECT_EQ(m->currentFrame(), 1);
  EXPECT_FALSE(m->receiptWaiting());
  // The receipt was dropped through the world view onto the shop's floor.
  std::shared_ptr<Invoice> receipt;
  for (auto& c : inside().children())
    if (auto r = std::dynamic_pointer_cast<Invoice>(c)) receipt = r;
  ASSERT_TRUE(receipt);
  m->handleClick();
  EXPECT_EQ(m->printCount(), 2);
}

TEST_F(CashRegisterTest, AReceiptThatNothingTakesIsLaidBesideTheRegister) {
  // A register outside the world view: no drag takes the receipt.
  auto holder = platform::make<platform::Sprite>();
  stage_->addChild(holder);
  auto m = make<CashMachine>(CashMachine::CLASS_NAME);
  m->setX(400), m->setY(500);
  holder->addChild(m);
  script("tap " + pt(stageOf(*m, {0, -60})));
  frames(m->totalFrames() + 2);
  ASSERT_TRUE(m->receiptWaiting());
  auto* iv = m->getChildByName("invoiceView");
  ASSERT_TRUE(iv);
  auto b = iv->getBounds(nullptr);
  script("down 2 " + pt({b.x + b.width / 2, b.y + b.height / 2}));
  ASSERT_EQ(holder->numChildren(), 2);
  auto* receipt = dynamic_cast<Invoice*>(holder->getChildAt(1));
  ASSERT_TRUE(receipt);
  EXPECT_TRUE(traced("nothing took the receipt"));
  EXPECT_EQ(m->currentFrame(), 1);
  script("up 2 " + pt({b.x + b.width / 2, b.y + b.height / 2}));
}
