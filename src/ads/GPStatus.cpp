/*
 * Keeps a remote on/off flag in memory and in a saved file. The constructor takes the stored
 * value, so the flag can be read before or without any network answer; check then requests a fresh
 * one, and onLoaded replaces both copies if the answer is readable.
 */
#include "ads/GPStatus.h"

#include "ads/Endpoints.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "platform/core/Single.h"
#include "platform/services/SavedState.h"
#include "platform/services/SystemFacts.h"
#include "platform/web/Json.h"
#include "platform/web/Url.h"

namespace ads {

std::shared_ptr<GPStatus> GPStatus::getInstance() {
  return platform::Single<GPStatus>::get();
}

GPStatus::GPStatus() {
  auto file = platform::SavedState::open(SAVE_FILE);
  // The presence of "ver" marks a file that already has its defaults; a first run writes "off", so
  // the flag starts false.
  if (!file->has("ver")) file->update({{"ver", "1.0"}, {"status", "off"}});
  on_ = file->getString("status") == "on";
}

GPStatus::~GPStatus() {
  if (loader_) loader_->close();
}

void GPStatus::check() {
  if (app::GameData::isIOS()) return;
  // Id and version are joined by a dot: app id "a.b" at version 1.2 asks for "a.b.1.2".
  const std::string id = platform::SystemFacts::appId() + "." + platform::SystemFacts::appVersion();
  loader_ = platform::make<platform::UrlLoader>();
  loader_->maxBytes = Endpoints::SMALL_REPLY_BYTES;
  loader_->addEventListener(platform::Event::COMPLETE, platform::EventListener(this, &GPStatus::onLoaded));
  loader_->addEventListener(platform::ErrorEvent::IO_ERROR, platform::EventListener(this, &GPStatus::onFailed));
  loader_->addEventListener(platform::ErrorEvent::SECURITY_ERROR, platform::EventListener(this, &GPStatus::onFailed));
  // An empty host fails from the next frame, like an unreachable network.
  loader_->load(Endpoints::maker("/gpinfo/?id=" + platform::Url::encodeComponent(id) + "&r=" +
                                 platform::Url::encodeComponent(Endpoints::cacheBuster())));
}

bool GPStatus::isAvaliable() const { return app::GameData::isAndroid() ? on_ : true; }

void GPStatus::onFailed(platform::Event&) { app::log(this, "no switch answer; the stored one stands"); }

void GPStatus::onLoaded(platform::Event&) {
  auto v = platform::Json::parse(loader_->data());
  if (!v || !v->is_object() || !v->contains("status") || !(*v)["status"].is_string()) {
    app::log(this, "unreadable switch answer ignored");
    return;
  }
  const std::string status = (*v)["status"].get<std::string>();
  // The text is stored as it came, but only the exact word "on" switches the flag on; "ON" or "1"
  // is kept in the file and reads as off, now and at the next start.
  platform::SavedState::open(SAVE_FILE)->set("status", status);
  on_ = status == "on";
}

}  // namespace ads
