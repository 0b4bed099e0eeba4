/*
 * Builds scripted fakes for the ad extension, the second network and the consent prompt, and
 * registers them once when the setting asks for it. The two ad fakes keep what is loaded in a
 * shelf shared by their callbacks: caching puts an ad on it, showing takes it off, and a timer
 * puts it back at dismissal. The ad extension reports in the '|' separated texts that
 * AirAdmob::onStatus parses, while the other two emit component events.
 */
#include "ads/standin/NativeStandIns.h"

#include <set>
#include <string>

#include "ads/ATT.h"
#include "ads/CSJIOS.h"
#include "ads/anes/AirAdmob.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Single.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/NativeComponents.h"

namespace ads::standin {

using platform::ScriptedComponent;
using platform::ScriptedExtension;
using platform::Value;

namespace {
bool& installed() {
  static bool b = false;
  return b;
}

// A missing or non-text argument reads as empty text, which the interstitial calls treat as no
// particular mark.
std::string text(const std::vector<Value>& args, size_t i) {
  return i < args.size() && args[i].is_string() ? args[i].get<std::string>() : std::string();
}

// What the stand-in network has loaded; each kind loads its next ad once one was dismissed.
struct AdShelf {
  // A multiset, so caching the same mark twice holds two ads and showing one leaves the other
  // ready.
  std::multiset<std::string> inter;  // marks
  bool video = false, unity = false, open = false;
};
}  // namespace

void NativeStandIns::installIfWanted() {
  // With the setting off the flag stays false, so a later call can still install once the setting
  // is on.
  if (installed() || !platform::Settings::instance().getBool("nativeStandIns")) return;
  installed() = true;
  platform::trace("[NativeStandIns] ad extension, second network and consent stand-ins");
  platform::ExtensionRegistry::instance().add(anes::AirAdmob::EXTENSION_ID, makeAdExtension());
  platform::NativeComponents::instance().add(makeSecondNetwork());
  platform::NativeComponents::instance().add(makeConsent());
}

// Clears only the flag, so the next installIfWanted registers fresh fakes with empty shelves.
void NativeStandIns::reset() { installed() = false; }

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&NativeStandIns::reset);

std::shared_ptr<ScriptedExtension> NativeStandIns::makeAdExtension() {
  auto ext = std::make_shared<ScriptedExtension>(anes::AirAdmob::EXTENSION_ID);
  auto shelf = std::make_shared<AdShelf>();
  // The extension stores the callbacks below. A shared pointer captured in them would make it own
  // itself and never be freed.
  std::weak_ptr<ScriptedExtension> weak = ext;
  auto send = [weak](double ms, const std::string& level) {
    if (auto e = weak.lock()) e->sendStatusAfter(ms, "LOGGING", level);
  };
  // Shows one full-screen ad: shown now, dismissed a moment later, then the next one loads.
  auto showFor = [weak, send](const std::string& type, const std::string& mark, std::function<void()> reload,
                              bool rewarded) {
    send(0, "AD|Showed|" + type + "|" + mark);
    // With AD_MS at 1500 the reports come at 0 (shown), 1400 (rewarded) and 1500 (dismissed), so a
    // listener knows of the reward before the ad closes.
    if (rewarded) send(AD_MS - 100, "AD|Rewarded|" + mark);
    platform::setTimeout(AD_MS, [weak, type, mark, reload] {
      auto e = weak.lock();
      if (!e) return;
      // Dismissal is reported before the next ad is loaded. If the extension is gone by now,
      // neither happens.
      e->sendStatus("LOGGING", "AD|Dismissed|" + type + "|" + mark);
      reload();
    });
  };

  ext->onCall("init", [send](auto&) {
    send(0, "SDK Ready");
    return Value(nullptr);
  });
  ext->statusOnCall("showSplash", "LOGGING", "AD|SplashComplete", SPLASH_MS);
  ext->onCall("showAdaptiveBanner", [send](auto&) {
    send(0, "AD|BannerSize|" + std::to_string(BANNER_W) + "|" + std::to_string(BANNER_H));
    return Value(nullptr);
  });
  ext->answer("isInBackground", true);

  ext->onCall("cacheOpenAd", [shelf, send](auto&) {
    shelf->open = true;
    send(0, "AD|Loaded|OpenAd|");
    return Value(nullptr);
  });
  ext->onCall("isOpenAdReady", [shelf](auto&) { return Value(shelf->open); });
  ext->onCall("showOpenAd", [shelf, showFor](auto&) {
    if (shelf->open) {
      // Taken off before the timer starts, so readiness is false and a second show does nothing
      // while the ad is up.
      shelf->open = false;
      showFor("OpenAd", "", [shelf] { shelf->open = true; }, false);
    }
    return Value(nullptr);
  });

  ext->onCall("cacheInterstitial", [shelf, send](auto& args) {
    // The mark is the second argument when caching, after the unit, but the first when asking or
    // showing.
    shelf->inter.insert(text(args, 1));
    send(0, "AD|Loaded|Interstitial|" + text(args, 1));
    return Value(nullptr);
  });
  ext->onCall("isInterstitialReady", [shelf](auto& args) {
    const std::string mark = text(args, 0);
    // An empty mark asks whether any interstitial is loaded; otherwise one with that very mark
    // must be.
    return Value(mark.empty() ? !shelf->inter.empty() : shelf->inter.count(mark) > 0);
  });
  ext->onCall("showInterstitial", [shelf, showFor](auto& args) {
    std::string mark = text(args, 0);
    // With an empty mark the first in sort order is taken. On an empty shelf begin() equals end(),
    // so nothing is shown.
    auto it = mark.empty() ? shelf->inter.begin() : shelf->inter.find(mark);
    if (it != shelf->inter.end()) {
      // The mark is copied before erase makes the iterator invalid. It is then the ad's real mark,
      // even if the caller gave none, and the reload puts that same mark back.
      mark = *it;
      shelf->inter.erase(it);
      showFor("Interstitial", mark, [shelf, mark] { shelf->inter.insert(mark); }, false);
    }
    return Value(nullptr);
  });

  ext->onCall("cacheVideo2", [shelf, send](auto& args) {
    // One flag serves all marks: a video cached under one mark counts as ready under any other.
    // The mark only travels back in the reports.
    shelf->video = true;
    send(0, "AD|Loaded|Video2|" + text(args, 1));
    return Value(nullptr);
  });
  ext->onCall("isVideo2Ready", [shelf](auto&) { return Value(shelf->video); });
  ext->onCall("showVideo2", [shelf, showFor](auto& args) {
    if (shelf->video) {
      shelf->video = false;
      showFor("Video2", text(args, 0), [shelf] { shelf->video = true; }, true);
    }
    return Value(nullptr);
  });

  ext->onCall("initUnity", [shelf](auto&) {
    shelf->unity = true;
    return Value(nullptr);
  });
  ext->onCall("isUnityAdsReady", [shelf](auto&) { return Value(shelf->unity); });
  ext->onCall("showUnityAds", [shelf, showFor](auto& args) {
    if (shelf->unity) {
      shelf->unity = false;
      // Starts-with test: "Rewarded_1" earns a reward, "Inter_Rewarded_1" does not. The mark
      // passed on is empty, so the placement is not in the reports.
      bool rewarded = text(args, 0).rfind("Rewarded_", 0) == 0;
      showFor("Unity", "", [shelf] { shelf->unity = true; }, rewarded);
    }
    return Value(nullptr);
  });
  return ext;
}

std::shared_ptr<ScriptedComponent> NativeStandIns::makeSecondNetwork() {
  auto c = std::make_shared<ScriptedComponent>(CSJIOS::COMPONENT);
  struct Shelf {
    bool full = false, video = false;
  };
  auto shelf = std::make_shared<Shelf>();
  // Weak for the same reason as in makeAdExtension: the component keeps the callbacks that use it.
  std::weak_ptr<ScriptedComponent> weak = c;
  c->answer("isSupported", true);
  c->eventOnCall("init", CSJIOS::SPLASH_COMPLETE, {}, SPLASH_MS);
  c->onCall("cacheFullscreen", [shelf](auto&) {
    shelf->full = true;
    return Value(nullptr);
  });
  c->onCall("cacheVideo", [shelf](auto&) {
    shelf->video = true;
    return Value(nullptr);
  });
  c->onCall("isFullscreenReady", [shelf](auto&) { return Value(shelf->full); });
  c->onCall("isVideoReady", [shelf](auto&) { return Value(shelf->video); });
  c->onCall("showFullscreen", [shelf, weak](auto&) {
    // The component must be alive to emit; s then holds it for the rest of the block.
    if (auto s = weak.lock(); s && shelf->full) {
      shelf->full = false;
      s->emit(CSJIOS::FULLVIDEO_CLOSE, {}, AD_MS);
      // Captures the shelf alone, so the flag can be set even after the component has gone.
      platform::setTimeout(AD_MS, [shelf] { shelf->full = true; });
    }
    return Value(nullptr);
  });
  c->onCall("showVideo", [shelf, weak](auto&) {
    if (auto s = weak.lock(); s && shelf->video) {
      shelf->video = false;
      // The reward comes 100 ms ahead of the close, the same order as in the ad extension.
      s->emit(CSJIOS::VIDEO_REWARD, {}, AD_MS - 100);
      s->emit(CSJIOS::VIDEO_CLOSE, {}, AD_MS);
      platform::setTimeout(AD_MS, [shelf] { shelf->video = true; });
    }
    return Value(nullptr);
  });
  return c;
}

std::shared_ptr<ScriptedComponent> NativeStandIns::makeConsent() {
  auto c = std::make_shared<ScriptedComponent>(ATT::COMPONENT);
  // Each init is answered with consent given after CONSENT_MS; this fake has no refusal.
  c->eventOnCall("init", ATT::OK, {}, CONSENT_MS);
  return c;
}

}  // namespace ads::standin
