#pragma once
// The activity contract: the title and the world view are activities the root hosts.
#include "app/Payload.h"

namespace app {

class IActivity {
 public:
  virtual ~IActivity() = default;
  virtual void onPause() = 0;
  virtual void onResume() = 0;
  virtual void onStop() = 0;
  virtual void onStart(const PayloadPtr& bundle = nullptr) = 0;
  virtual void onCreated() = 0;
  // One frame tick of the Ticker, {dt} payload and all.
  virtual void onTick(Payload& tick) = 0;
  virtual unsigned getState() const = 0;
  virtual void onRestart(const PayloadPtr& bundle = nullptr) = 0;
};

}  // namespace app
