#pragma once
// The cash register on the counter: a tap prints a receipt with a random amount (the third
// print earns the cashier's medal); the receipt sticks out of the register until a finger
// pulls it out, and only then can the next one be printed.
#include <memory>

#include "engine/base/Click2Play.h"
#include "engine/base/InteractiveObj.h"

namespace world::shangdian {

// A printed receipt: made while playing, so it vanishes when used up.
class Invoice : public engine::base::InteractiveObj {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::Invoice";
  Invoice();
  // Writes the amount on the receipt, when its art has a place for it.
  void setMoney(int money);
  void reborn() override;
};

class CashMachine : public engine::base::Click2Play {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::CashMachine";
  static constexpr int MIN_MONEY = 10;
  static constexpr int MONEY_SPAN = 100;
  static constexpr int MEDAL_PRINTS = 3;

  // The amount of the last print, shown by the display.
  int money = 0;

  void constructed() override;
  void handleClick() override;
  int printCount() const { return prints_; }
  // Whether a printed receipt is waiting to be pulled out.
  bool receiptWaiting() const { return waiting_; }
  // Adds "money" and "prints" (read-only) for the headless runner.
  bool getNumber(std::string_view key, double& out) const override;

 private:
  void onPrinted();
  void onInvoiceDown(platform::Event& e);
  // Hands the receipt out at a point of the register; the press, when a finger pulls it.
  void handOut(platform::Point at, platform::Event* press);
  void backToIdle();

  int prints_ = 0;
  bool waiting_ = false;
  std::weak_ptr<platform::DisplayObject> invoiceView_;
};

// The register's display: every time it appears it shows the register's amount.
class CashScreen : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui.shangdian::CashScreen";
  void constructed() override;
  void showMoney();
};

}  // namespace world::shangdian
