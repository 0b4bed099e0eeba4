/*
 * Holds back the start-up until the consent component answers, or lets it run at once when no
 * component was found. The lookup happens only on iOS, so elsewhere component_ stays null and
 * onReady calls straight through.
 */
#include "ads/ATT.h"

#include "ads/standin/NativeStandIns.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "platform/native/NativeComponents.h"

namespace ads {

namespace {
std::shared_ptr<ATT>& slot() {
  static auto* s = new std::shared_ptr<ATT>();  // lives past exit
  return *s;
}
}  // namespace

std::shared_ptr<ATT> ATT::getInstance() {
  if (!slot()) slot() = std::make_shared<ATT>();
  return slot();
}

void ATT::resetInstance() { slot().reset(); }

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
  // Stored before the component is started, so an answer sent during the "init" call already finds
  // the callback.
  callback_ = std::move(callback);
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
