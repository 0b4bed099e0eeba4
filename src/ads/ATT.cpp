/*
 * onReady parks the caller's callback in callback_ and onOK takes it out again, so an empty field
 * marks the consent question as settled.
 */
#include "ads/ATT.h"

#include "ads/standin/NativeStandIns.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "platform/core/Single.h"
#include "platform/native/NativeComponents.h"

namespace ads {

std::shared_ptr<ATT> ATT::getInstance() {
  return platform::Single<ATT>::get();
}

bool ATT::isIOS() { return app::GameData::isIOS(); }

void ATT::onReady(platform::Callback<> callback) {
  if (isIOS()) {
    standin::NativeStandIns::installIfWanted();
    component_ = platform::NativeComponents::instance().find(COMPONENT);
  }
  if (!component_) {
    callback();
    return;
  }
  callback_ = std::move(callback);
  // Subscribed before "init" is called, so that an answer sent during that call already finds the
  // listener and the stored callback.
  component_->addEventListener(OK, platform::EventListener(this, &ATT::onOK));
  component_->call("init", {std::string()});
}

// The handler stays subscribed, but the start-up is let go only once.
void ATT::onOK(platform::Event&) {
  auto cb = std::move(callback_);
  callback_ = {};
  if (cb) cb();
  else app::log(this, "consent answered again; ignored");
}

}  // namespace ads
