#pragma once
// Base of the activities: a timeline clip with the state machine unset 0, started 1,
// paused 2, stopped 3. Subclasses call the base first and then add their own work.
#include "app/Constant.h"
#include "app/IActivity.h"
#include "app/Log.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class IClipActivity : public platform::MovieClip, public IActivity {
 public:
  void onPause() override;
  void onResume() override;
  void onStop() override;
  void onStart(const PayloadPtr& bundle = nullptr) override;
  void onCreated() override {}
  void onTick(Payload& tick) override { (void)tick; }
  unsigned getState() const override { return state; }
  // Same as onStart, a subclass's override included.
  void onRestart(const PayloadPtr& bundle = nullptr) override { onStart(bundle); }

 protected:
  // The concrete activity's full class name.
  std::string TAG() const { return qualifiedName(); }
  template <class... A>
  void log(const A&... args) const {
    app::log(this, args...);
  }
  unsigned state = Constant::STATE_UNSET;
};

}  // namespace app
