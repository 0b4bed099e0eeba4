/*
 * Turns ad operations into calls on the extension context, and the context's status messages back
 * into events. Operations go through call, which does nothing off iOS and Android, and yes-or-no
 * questions go through ask, which narrows the answer to a bool. Analytics use the context
 * directly. In the other direction onStatus splits a message at '|' and picks a handler by its
 * first field, and handleAd picks the event by the second. The outcome of caching or showing an ad
 * therefore arrives as an event, not as a return value.
 */
#include "ads/anes/AirAdmob.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "ads/anes/AirAdmobEvent.h"
#include "app/OSInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"

namespace ads::anes {

using platform::Value;

namespace {
// Keeps empty fields, so "AD|Loaded|OpenAd|" gives four fields, the last one empty. Even empty
// text gives one field, which is why onStatus may read f[0] without a size test.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// A message with fewer fields than expected reads as empty text instead of running past the end.
std::string field(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }
}  // namespace

std::shared_ptr<AirAdmob> AirAdmob::getInstance() {
  return platform::Single<AirAdmob>::get([] {
    // The maker runs only when no wrapper exists yet. A throw here leaves the caller without a
    // wrapper rather than with one around a null context.
    auto ctx = platform::ExtensionContext::create(EXTENSION_ID, "");
    if (!ctx) throw std::runtime_error("Can't create extension");
    return std::make_shared<AirAdmob>(std::move(ctx));
  });
}

bool AirAdmob::exists() { return platform::Single<AirAdmob>::existing() != nullptr; }

bool AirAdmob::isSupported() { return app::OSInfo::isIOS() || app::OSInfo::isAndroid(); }

AirAdmob::AirAdmob(std::shared_ptr<platform::ExtensionContext> context) : context_(std::move(context)) {
  // The context must not be null, since it is used at once. Listening starts in the constructor,
  // so status messages sent from then on reach onStatus.
  context_->addEventListener(platform::StatusEvent::STATUS, platform::EventListener(this, &AirAdmob::onStatus));
}

AirAdmob::~AirAdmob() {
  if (context_) context_->dispose();
}

Value AirAdmob::call(const std::string& name, std::vector<Value> args) {
  if (!isSupported()) return nullptr;
  return context_->call(name, std::move(args));
}

bool AirAdmob::ask(const std::string& name, std::vector<Value> args) {
  Value v = call(name, std::move(args));
  // Anything but a boolean true counts as false, including the null that call gives on an
  // unsupported platform.
  return v.is_boolean() && v.get<bool>();
}

void AirAdmob::init(bool forChildren) { call("init", {forChildren}); }
void AirAdmob::cacheOpenAd(const std::string& unit) { call("cacheOpenAd", {unit}); }
bool AirAdmob::isOpenAdReady() { return ask("isOpenAdReady"); }
void AirAdmob::showOpenAd() { call("showOpenAd"); }
void AirAdmob::initSplash(const std::string& unit) { call("initSplash", {unit}); }
void AirAdmob::showSplash(double n) { call("showSplash", {n}); }

void AirAdmob::cacheInterstitial(const std::string& unit, const std::string& mark, const Value& mediations) {
  // Three arguments go out in every case: null mediations become empty text here, whereas
  // cacheVideo2 leaves the argument out.
  call("cacheInterstitial", {unit, mark, mediations.is_null() ? std::string() : mediations.dump()});
}
bool AirAdmob::isInterstitialReady(const std::string& mark) { return ask("isInterstitialReady", {mark}); }
// The operation is one letter shorter than its wire name.
void AirAdmob::showInterstital(const std::string& mark) { call("showInterstitial", {mark}); }

void AirAdmob::cacheVideo2(const std::string& unit, const std::string& mark, const Value& mediations) {
  if (mediations.is_null()) call("cacheVideo2", {unit, mark});
  else call("cacheVideo2", {unit, mark, mediations.dump()});
}
bool AirAdmob::isVideo2Ready(const std::string& mark) { return ask("isVideo2Ready", {mark}); }
void AirAdmob::showVideo2(const std::string& mark) { call("showVideo2", {mark}); }

void AirAdmob::initUnity(const std::string& gameId, const std::optional<std::string>& interPlacement,
                         const std::optional<std::string>& rewardedPlacement) {
  std::vector<Value> args{gameId};
  if (interPlacement) args.emplace_back(*interPlacement);
  if (rewardedPlacement) args.emplace_back(*rewardedPlacement);
  call("initUnity", std::move(args));
}
bool AirAdmob::isUnityAdsReady(const std::string& placement) { return ask("isUnityAdsReady", {placement}); }
void AirAdmob::showUnityAds(const std::string& placement) { call("showUnityAds", {placement}); }

// The mark comes before the position on the wire.
void AirAdmob::showAdaptiveBanner(const std::string& unit, int position, const std::string& mark) {
  call("showAdaptiveBanner", {unit, mark, position});
}

bool AirAdmob::isInBackground() {
  // Without this test the answer off iOS and Android would be false, because ask turns the null
  // from call into false.
  if (!isSupported()) return true;
  return ask("isInBackground");
}

void AirAdmob::logEvent(const std::string& name) { logEventWithParams(name, Value::object()); }

int AirAdmob::wireType(const Value& v) {
  if (v.is_string()) return 0;
  if (v.is_number()) {
    double d = v.get<double>();
    // The range is tested on the double, before any narrowing: 3.0 gives 1, while 2.5 and
    // 3000000000 give 2.
    if (std::isfinite(d) && d == std::trunc(d) && d >= INT32_MIN && d <= INT32_MAX) return 1;
  }
  return 2;
}

// Analytics need only the context, not the platform test.
void AirAdmob::logEventWithParams(const std::string& name, const Value& properties) {
  // Three parallel arrays: the same index in each describes one property. {"level": 3, "name":
  // "a"} goes out as ["level", "name"], [1, 0] and [3, "a"]. Properties that are not an object
  // send three empty arrays.
  Value keys = Value::array(), types = Value::array(), values = Value::array();
  if (properties.is_object()) {
    for (auto& [k, v] : properties.items()) {
      keys.push_back(k);
      types.push_back(wireType(v));
      values.push_back(v);
    }
  }
  context_->call("logEvent", {name, keys, types, values});
}

void AirAdmob::onStatus(platform::Event& e) {
  auto* s = dynamic_cast<platform::StatusEvent*>(&e);
  if (!s) return;
  platform::trace("event " + s->code);
  // Messages under another code are traced above and go no further.
  if (s->code != "LOGGING") return;
  auto f = split(s->level, '|');
  const std::string& kind = f[0];
  if (kind == "SDK Ready") {
    AirAdmobEvent ev(AirAdmobEvent::SDK_READY);
    dispatchEvent(ev);
  } else if (kind == "Review") {
    dispatchEvent("ReviewComplete");
  } else if (kind == "AD") {
    handleAd(f, s->level);
  } else {
    platform::trace("unhandled message " + s->level);
  }
}

// The fields after the second depend on the event. Most carry the ad type and then the mark,
// "Failed" has the message between them, and "Rewarded" has the mark alone, so its type is filled
// in as "Video".
void AirAdmob::handleAd(const std::vector<std::string>& f, const std::string& level) {
  const std::string what = field(f, 1);
  if (what == "SplashComplete") {
    AirAdmobEvent ev(AirAdmobEvent::AD_SPLASH_COMPLETE);
    dispatchEvent(ev);
  } else if (what == "BannerSize") {
    // Width and height stay text: "AD|BannerSize|1024|90" gives "1024" and "90", which a listener
    // must convert itself.
    AirAdmobEvent ev(AirAdmobEvent::AD_BANNER_SIZE, "Banner", "", "",
                     Value{{"width", field(f, 2)}, {"height", field(f, 3)}});
    dispatchEvent(ev);
  } else if (what == "Loaded") {
    AirAdmobEvent ev(AirAdmobEvent::AD_LOADED, field(f, 2), "", field(f, 3));
    dispatchEvent(ev);
  } else if (what == "Failed") {
    AirAdmobEvent ev(AirAdmobEvent::AD_FAILED, field(f, 2), field(f, 3), field(f, 4));
    dispatchEvent(ev);
  } else if (what == "Dismissed") {
    AirAdmobEvent ev(AirAdmobEvent::AD_DISMISSED, field(f, 2), "", field(f, 3));
    dispatchEvent(ev);
  } else if (what == "Rewarded") {
    AirAdmobEvent ev(AirAdmobEvent::AD_REWARDED, "Video", "", field(f, 2));
    dispatchEvent(ev);
  } else if (what == "Showed") {
    AirAdmobEvent ev(AirAdmobEvent::AD_SHOWED, field(f, 2), "", field(f, 3));
    dispatchEvent(ev);
  } else if (what != "Log") {
    // "Log" messages are dropped without a trace line here; other unknown kinds are traced with
    // the whole message.
    platform::trace("Unhandled Ad Event " + level);
  }
}

}  // namespace ads::anes
