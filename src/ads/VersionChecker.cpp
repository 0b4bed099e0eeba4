/*
 * Compares the running version with the one a store lookup reports and offers an update through an
 * alert. start sends the request, and readAnswer judges the reply. The offer needs two things that
 * may come in either order, a newer version found (hasNew_) and permission from startShowHint
 * (allowed_), so whichever comes second triggers it. Separately, available_ records that the
 * running version is known to the store, and the saved file carries that over to later runs.
 */
#include "ads/VersionChecker.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "ads/CAlert.h"
#include "ads/Endpoints.h"
#include "app/GameData.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/services/SavedState.h"
#include "platform/services/SystemFacts.h"
#include "platform/web/Json.h"
#include "platform/web/LinkOpener.h"
#include "platform/web/Url.h"

namespace ads {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// the result is never empty.
std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = s.find('.', start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// A part that is not a whole number counts as 0.
long long part(const std::string& s) {
  // Eighteen digits always fit a long long, so stoll below cannot overflow; longer parts count as
  // 0.
  if (s.empty() || s.size() > 18) return 0;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::stoll(s);
}
}  // namespace

std::shared_ptr<VersionChecker> VersionChecker::getInstance() {
  return platform::Single<VersionChecker>::get();
}

bool VersionChecker::isIOS() { return app::GameData::isIOS(); }

VersionChecker::Texts VersionChecker::textsFor(const std::string& systemLanguage) {
  const std::string l = lower(systemLanguage);
  if (l.find("zh-cn") != std::string::npos) return {"新版本发布啦", "新功能，快去体验吧!", "去更新", "稍后"};
  if (l.find("zh-tw") != std::string::npos) return {"新版本发布啦", "更新了新功能，快去體驗吧!", "去更新", "稍後"};
  return {"New Version Available", "A new version is available.Please update now.", "Update", "Later"};
}

// The first differing part decides, compared as numbers: from "1.9" to "1.10" is newer because 10
// > 9, though as text it would sort lower. If all shared parts are equal, the one with more parts
// wins, so "1.2.0" counts as newer than "1.2".
bool VersionChecker::isNewer(const std::string& running, const std::string& store) {
  if (running == store) return false;
  auto a = split(running), b = split(store);
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    long long x = part(a[i]), y = part(b[i]);
    if (x != y) return y > x;
  }
  return b.size() > a.size();
}

// Off iOS start does nothing, so available_ has to be true from the beginning there.
VersionChecker::VersionChecker() : texts_(textsFor(platform::SystemFacts::language())), available_(!isIOS()) {}

VersionChecker::~VersionChecker() {
  if (loader_) loader_->close();
}

void VersionChecker::t(const std::string& message) const {
  if (traceOn) platform::trace("[VersionChecker] - " + message);
}

void VersionChecker::start(const std::string& storeId) {
  if (!isIOS() || started_) return;
  const bool digits = storeId.size() >= 10 && std::all_of(storeId.begin(), storeId.end(), [](unsigned char c) {
                        return std::isdigit(c) != 0;
                      });
  // Thrown before started_ is set, so a call refused for its id leaves the checker free to start
  // with a valid one. Off iOS, or once started, the id is not looked at.
  if (!digits) throw std::invalid_argument("[VersionChecker][Error] - app id 必须是一串数字");
  t("start checking");
  started_ = true;
  storeId_ = storeId;
  version_ = platform::SystemFacts::appVersion();
  auto file = platform::SavedState::open(SAVE_FILE);
  // A version confirmed in an earlier run is available without waiting for the network. With "1.4"
  // saved, running 1.4 passes at once, while running 1.5 has to wait for the answer.
  if (file->getString("version") == version_ && !version_.empty()) available_ = true;
  loader_ = platform::make<platform::UrlLoader>();
  loader_->addEventListener(platform::Event::COMPLETE, platform::EventListener(this, &VersionChecker::onLoaded));
  loader_->addEventListener(platform::ErrorEvent::IO_ERROR, platform::EventListener(this, &VersionChecker::onFailed));
  loader_->addEventListener(platform::ErrorEvent::SECURITY_ERROR,
                            platform::EventListener(this, &VersionChecker::onFailed));
  // An empty lookup host fails from the next frame, like an unreachable network.
  loader_->load(Endpoints::storeLookup("/lookup?id=" + platform::Url::encodeComponent(storeId)));
}

// Nothing but a trace: available_ keeps the value that start left it with.
void VersionChecker::onFailed(platform::Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  t(err ? err->text : e.type());
}

void VersionChecker::onLoaded(platform::Event&) { readAnswer(loader_->data()); }

void VersionChecker::readAnswer(const std::string& text) {
  std::string error;
  auto v = platform::Json::parse(text, &error);
  if (!v) {
    t("json parse error " + error);
    return;
  }
  // An unknown id can come back as an empty list; like a malformed reply, it changes no state.
  if (!v->is_object() || !v->contains("results") || !(*v)["results"].is_array() || (*v)["results"].empty()) return;
  const auto& first = (*v)["results"][0];
  if (!first.is_object() || !first.contains("version") || !first["version"].is_string()) return;
  const std::string store = first["version"].get<std::string>();
  t("check complete");
  t("compare [cur:" + version_ + "] -> [appstore:" + store + "]");
  if (isNewer(version_, store)) {
    t("new version available " + store);
    hasNew_ = true;
    if (allowed_) showOffer();
    available_ = true;
    platform::SavedState::open(SAVE_FILE)->set("version", version_);
    return;
  }
  // A running version ahead of the store, such as 1.5 against 1.4, matches neither branch:
  // available_ stays as it was and nothing is saved.
  if (version_ == store) {
    available_ = true;
    platform::SavedState::open(SAVE_FILE)->set("version", version_);
  }
  t("no new version");
}

void VersionChecker::startShowHint() {
  // Later calls do nothing, so permission is given once and is not withdrawn.
  if (allowed_) return;
  allowed_ = true;
  if (hasNew_) showOffer();
}

void VersionChecker::showOffer() {
  if (offerShown_) return;
  auto alert = CAlert::getInstance();
  if (!alert->present()) {
    t("no alert component; no update offer");
    return;
  }
  // Set only once the alert component is known to be present, and from then on it keeps the offer
  // to one per instance, even if the user picks the cancel button, whose callback is empty.
  offerShown_ = true;
  alert->showAlert(texts_.title, texts_.message, texts_.yes, platform::Callback<>(this, &VersionChecker::onUpdate),
                   texts_.cancel, platform::Callback<>::fn(this, [] {}));
}

void VersionChecker::onUpdate() {
  // storeId_ passed the digit check in start, so it goes into the path without encoding.
  const std::string link = Endpoints::storeLink("/us/app/id" + storeId_);
  if (link.empty()) {
    t("no store link host; store page not opened");
    return;
  }
  platform::openLink(link);
}

}  // namespace ads
