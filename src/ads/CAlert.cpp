/*
 * Matches taps on a native dialog to C++ callbacks by text tokens. showAlert files each button's
 * callback in pending_ under a token and sends the tokens to the component; onClosed looks up the
 * one that comes back.
 */
#include "ads/CAlert.h"

#include "ads/standin/NativeStandIns.h"
#include "app/Log.h"
#include "platform/core/DataEvent.h"
#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "platform/core/Single.h"
#include "platform/native/NativeComponents.h"

namespace ads {

using platform::Value;

std::shared_ptr<CAlert> CAlert::getInstance() {
  return platform::Single<CAlert>::get();
}

CAlert::CAlert() {
  standin::NativeStandIns::installIfWanted();
  std::string name = platform::Settings::instance().getString("alertComponent");
  if (!name.empty()) component_ = platform::NativeComponents::instance().find(name);
  if (component_) component_->addEventListener(CLOSED, platform::EventListener(this, &CAlert::onClosed));
}

CAlert::~CAlert() {
  // The component is shared and can outlive this object, so the listener is taken off here.
  if (component_) component_->removeEventListener(CLOSED, platform::EventListener(this, &CAlert::onClosed));
}

void CAlert::showAlert(const std::string& title, const std::string& message, const std::string& yesLabel,
                       platform::Callback<> yes, const std::optional<std::string>& cancelLabel,
                       platform::Callback<> cancel) {
  if (!component_) return;
  // Every button gets a token, with or without a callback, so that any tap closes the dialog.
  const std::string id = std::to_string(next_++);
  // The first dialog uses "yes:1" and "cancel:1", the next "yes:2" and "cancel:2". The shared
  // number lets onClosed find both entries from either token.
  Value yesToken = "yes:" + id, cancelToken = nullptr;
  pending_[yesToken.get<std::string>()] = std::move(yes);
  if (cancelLabel) {
    cancelToken = "cancel:" + id;
    pending_[cancelToken.get<std::string>()] = std::move(cancel);
  }
  component_->call("showAlert", {title, message, yesLabel, yesToken, cancelLabel ? Value(*cancelLabel) : Value(nullptr),
                                 cancelToken});
}

// One tap closes the dialog: both of its callbacks are forgotten, the tapped one runs.
void CAlert::onClosed(platform::Event& e) {
  auto* d = dynamic_cast<platform::DataEvent*>(&e);
  std::string token = d ? platform::Json::str(d->data, "button") : "";
  auto it = pending_.find(token);
  if (it == pending_.end()) {
    app::log(this, "closed with an unknown button", token);
    return;
  }
  // Copied before the erasures, which invalidate the iterator. It runs last, so it may open
  // another alert while pending_ no longer holds this one.
  auto cb = it->second;
  const std::string id = token.substr(token.find(':') + 1);
  pending_.erase("yes:" + id);
  pending_.erase("cancel:" + id);
  if (cb) cb();
}

}  // namespace ads
