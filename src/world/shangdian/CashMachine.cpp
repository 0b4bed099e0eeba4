/*
 * Runs the register through a cycle of idle, printing and waiting. handleClick picks the amount
 * and plays the print; onPrinted, on the last frame, makes the drawn receipt pressable; a press on
 * it leads through onInvoiceDown to handOut, which makes a real Invoice, starts its drag and
 * returns the register to idle. waiting_ blocks new prints between the last two steps, and the
 * display reads the shared `money` by looking up its parents.
 */
#include "world/shangdian/CashMachine.h"

#include <cmath>
#include <string>

#include "app/Constant.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "engine/base/Reparent.h"
#include "engine/events/DragEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/TextField.h"
#include "platform/core/Value.h"
#include "platform/timeline/ClassRegistry.h"

namespace world::shangdian {

using platform::Point;

namespace {
// Null when there is no "_txt" child or it is not a text field, so callers test the result.
platform::TextField* moneyField(platform::DisplayObjectContainer& c) {
  return dynamic_cast<platform::TextField*>(c.getChildByName("_txt"));
}
}  // namespace

// ---- receipt ----

Invoice::Invoice() { type = app::Constant::TYPE_INVOICE; }

void Invoice::setMoney(int m) {
  if (auto* t = moneyField(*this)) t->text = std::to_string(m);
}

void Invoice::reborn() {
  // Holds the receipt through its removal, since the parent may have been its last owner.
  auto keep = self();
  reset();
  if (auto* p = parent()) p->removeChild(this);
  destroy();
}

// ---- register ----

void CashMachine::constructed() {
  Click2Play::constructed();
  // Tapped as a whole while idle or printing.
  mouseChildren = false;
  addFrameScript(totalFrames(), [this] { onPrinted(); });
}

void CashMachine::handleClick() {
  // The frame alone is not enough: art with a single frame stays on frame 1 while its receipt
  // waits, and waiting_ then stops a second print.
  if (currentFrame() != 1 || waiting_) return;
  // The press that started this print is spent.
  tap = {};
  app::sound::SoundCtrller::getInstance()->showFx("FX_PRINT");
  // The amount starts at 10: a random value of 0.5 gives 10 + 50 = 60, and values below 1 keep it
  // at 109 or less.
  money = MIN_MONEY + static_cast<int>(std::floor(platform::random() * MONEY_SPAN));
  ++prints_;
  using app::rewards::RewardsCollection;
  // Tested for equality, so the medal is considered at the third print alone and not at later
  // ones.
  if (prints_ == MEDAL_PRINTS)
    if (auto rc = RewardsCollection::getInstance(); rc && !rc->hasGot(RewardsCollection::MEDAL_CASH))
      rc->show(RewardsCollection::MEDAL_CASH);
  if (totalFrames() < 2) {
    app::log(this, "no print animation; the receipt comes out at once");
    onPrinted();
    return;
  }
  play();
}

void CashMachine::onPrinted() {
  stop();
  // Set before either branch; both ways out pass through handOut, and backToIdle clears it.
  waiting_ = true;
  auto* iv = getChildByName("invoiceView");
  if (!iv) {
    // Without the drawn receipt there is nothing to pull: hand it out onto the scene.
    app::log(this, "no invoiceView; the receipt is dropped out of the register");
    handOut({0, 0}, nullptr);
    return;
  }
  // The drawn receipt can only be pressed once the register lets its children take presses. Its
  // own children stay off, so a press lands on the receipt as a whole.
  mouseChildren = true;
  if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(iv)) {
    c->mouseChildren = false;
    if (auto* t = moneyField(*c)) t->text = std::to_string(money);
  }
  invoiceView_ = iv->self();
  app::MouseTouch::addEventListener(*iv, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &CashMachine::onInvoiceDown));
}

void CashMachine::onInvoiceDown(platform::Event& e) {
  e.stopPropagation();
  auto iv = invoiceView_.lock();
  if (!iv || !waiting_) return;
  app::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
  // The listener goes before the hand-out, so the same drawn receipt cannot be handed out twice
  // and the next print can add it afresh.
  app::MouseTouch::removeEventListener(*iv, platform::MouseEvent::MOUSE_DOWN,
                                       platform::EventListener(this, &CashMachine::onInvoiceDown));
  handOut({iv->x(), iv->y()}, &e);
}

// With a press the receipt is selected and a drag starts under that finger; with null it is
// dropped at once. `at` is in the register's coordinates, which is why the receipt first becomes
// its child.
void CashMachine::handOut(Point at, platform::Event* press) {
  auto keep = self();
  auto invoice = platform::ClassRegistry::instance().create<Invoice>(Invoice::CLASS_NAME);
  if (!invoice) {
    app::log(this, "no receipt class; nothing to hand out");
    // Going idle here too keeps a failed hand-out from blocking later prints.
    backToIdle();
    return;
  }
  invoice->setMoney(money);
  invoice->setX(at.x);
  invoice->setY(at.y);
  addChild(invoice);
  auto item = std::make_shared<engine::vo::TouchedPointItem>(invoice);
  if (press) {
    invoice->doAction(engine::base::InteractiveObj::action("SELECTED"));
    item->touchedId = app::MouseTouch::touchId(*press);
    if (auto* pe = dynamic_cast<platform::PointerEvent*>(press)) {
      item->curPoint = pe->stagePoint();
      // curPoint stays in stage coordinates, while touchedPoint is the same spot in the
      // register's.
      item->touchedPoint = globalToLocal(item->curPoint);
    }
    engine::events::DragEvent start(engine::events::DragEvent::DRAG_START, nullptr, item);
    invoice->dispatchEvent(start);
  } else {
    engine::events::DragEvent drop(engine::events::DragEvent::DRAG_DROP, nullptr, item);
    invoice->dispatchEvent(drop);
  }
  backToIdle();
  // The register's children take no presses: a receipt that nothing took out of it would be
  // stuck there for good, so it goes onto the register's own scene instead.
  if (invoice->parent() == this) {
    if (auto* p = parent()) {
      app::log(this, "nothing took the receipt; it is laid beside the register");
      engine::base::moveInto(*p, *invoice);
    }
  }
}

bool CashMachine::getNumber(std::string_view key, double& out) const {
  if (key == "money") return out = money, true;
  if (key == "prints") return out = prints_, true;
  return Click2Play::getNumber(key, out);
}

// Restores what handleClick asks for, frame 1 and no waiting receipt, and makes the register one
// tap target again.
void CashMachine::backToIdle() {
  waiting_ = false;
  invoiceView_.reset();
  gotoAndStop(1);
  mouseChildren = false;
}

// ---- display ----

void CashScreen::constructed() {
  addFrameScript(1, [this] { showMoney(); });
}

void CashScreen::showMoney() {
  auto* t = moneyField(*this);
  if (!t) {
    app::log(this, "no _txt on the display");
    return;
  }
  // Climbs to the nearest register however deep the display is nested. handleClick sets the amount
  // before it calls play, so a display that appears during the print shows the new one.
  for (auto* p = parent(); p; p = p->parent())
    if (auto* m = dynamic_cast<CashMachine*>(p)) {
      t->text = std::to_string(m->money);
      return;
    }
  app::log(this, "the display is not inside a register");
}

}  // namespace world::shangdian
