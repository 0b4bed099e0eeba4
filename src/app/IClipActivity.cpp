/*
 * Keeps an activity's state: pausing acts only on a started one and resuming only on a paused one,
 * so neither revives a stopped activity.
 */
#include "app/IClipActivity.h"

namespace app {

void IClipActivity::onStart(const PayloadPtr&) { state = Constant::STATE_STARTED; }

void IClipActivity::onPause() {
  if (state == Constant::STATE_STARTED) state = Constant::STATE_PAUSED;
}

void IClipActivity::onResume() {
  if (state == Constant::STATE_PAUSED) state = Constant::STATE_STARTED;
}

void IClipActivity::onStop() { state = Constant::STATE_STOPPED; }

}  // namespace app
