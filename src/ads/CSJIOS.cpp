/*
 * Drives one native ad component and turns its events back into the callbacks given to init,
 * showFullScreen and showVideo. Each request stores its callback first, then either calls the
 * component, whose later event finishes the request through onEvent, or finishes it on the spot
 * when nothing can be shown. Sound is muted just before a show and unmuted on the matching close
 * event. The end of the splash also starts the preloading of both kinds of video.
 */
#include "ads/CSJIOS.h"

#include "ads/CSJConfigData.h"
#include "ads/standin/NativeStandIns.h"
#include "app/Log.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Single.h"
#include "platform/native/NativeComponents.h"

namespace ads {

using platform::Value;

std::shared_ptr<CSJIOS> CSJIOS::getInstance() {
  return platform::Single<CSJIOS>::get();
}

CSJIOS::CSJIOS() {
  standin::NativeStandIns::installIfWanted();
  // The only lookup: if nothing is found here, component_ stays null for the life of the object
  // and each request takes its immediate path.
  component_ = platform::NativeComponents::instance().find(COMPONENT);
}

CSJIOS::~CSJIOS() {
  if (component_ && subscribed_)
    for (const char* t : {SPLASH_COMPLETE, VIDEO_CLOSE, VIDEO_REWARD, FULLVIDEO_CLOSE})
      component_->removeEventListener(t, platform::EventListener(this, &CSJIOS::onEvent));
}

// A missing component or an answer that is not a boolean counts as no. A true result therefore
// also proves that component_ is set, which the show methods rely on when they call it unchecked.
bool CSJIOS::ask(const std::string& name) {
  if (!component_) return false;
  Value v = component_->call(name);
  return v.is_boolean() && v.get<bool>();
}

// Subscribed whenever the component exists: a show that an unsupported component still takes
// must end with its close, or the game would stay muted.
void CSJIOS::subscribe() {
  if (!component_ || subscribed_) return;
  subscribed_ = true;
  for (const char* t : {SPLASH_COMPLETE, VIDEO_CLOSE, VIDEO_REWARD, FULLVIDEO_CLOSE})
    component_->addEventListener(t, platform::EventListener(this, &CSJIOS::onEvent));
}

void CSJIOS::init(platform::Stage*, bool, platform::Callback<> callback) {
  splash_ = std::move(callback);
  subscribe();
  if (component_ && ask("isSupported")) {
    component_->call("init", {CSJConfigData::APP_ID(), CSJConfigData::SPLASH_ID(), false});
  } else {
    app::log(this, "no second network; splash skipped");
    completeSplash();
  }
}

bool CSJIOS::isFullscreenReady() { return ask("isFullscreenReady"); }

bool CSJIOS::isVideoReady() { return ask("isVideoReady"); }

void CSJIOS::showFullScreen(platform::Callback<> callback) {
  fullscreen_ = std::move(callback);
  if (isFullscreenReady()) {
    subscribe();
    app::sound::SoundCtrller::getInstance()->adMute(true);
    component_->call("showFullscreen");
  } else {
    completeFullscreen();
  }
}

void CSJIOS::showVideo(int code, platform::Callback<int, bool> callback) {
  videoPending_ = true;
  videoCode_ = code;
  video_ = std::move(callback);
  // Cleared for each request, so a reward earned by an earlier video does not count for this one.
  rewarded_ = false;
  if (isVideoReady()) {
    subscribe();
    app::sound::SoundCtrller::getInstance()->adMute(true);
    component_->call("showVideo");
  } else {
    completeVideo();
  }
}

void CSJIOS::cache() {
  if (!component_ || !ask("isSupported")) return;
  component_->call("cacheFullscreen", {CSJConfigData::FULLSCREEN_ID(), 1});
  component_->call("cacheVideo", {CSJConfigData::VIDEO_ID(), 1});
}

void CSJIOS::onEvent(platform::Event& e) {
  const std::string& t = e.type();
  if (t == SPLASH_COMPLETE) {
    completeSplash();
    cache();
  } else if (t == FULLVIDEO_CLOSE) {
    completeFullscreen();
    app::sound::SoundCtrller::getInstance()->adMute(false);
  } else if (t == VIDEO_CLOSE) {
    completeVideo();
    app::sound::SoundCtrller::getInstance()->adMute(false);
  } else if (t == VIDEO_REWARD) {
    // Only noted here; the callback hears of it at VIDEO_CLOSE. With code 7, a reward and then a
    // close give (7, true), a close alone (7, false).
    rewarded_ = true;
  }
}

// Each callback runs once and is forgotten before it runs, so a callback that asks again
// keeps its new request.
void CSJIOS::completeSplash() {
  auto cb = std::move(splash_);
  splash_ = {};
  if (cb) cb();
}

void CSJIOS::completeFullscreen() {
  auto cb = std::move(fullscreen_);
  fullscreen_ = {};
  if (cb) cb();
}

void CSJIOS::completeVideo() {
  // A close with no open request, such as a second one in a row, ends here.
  if (!videoPending_) return;
  videoPending_ = false;
  auto cb = std::move(video_);
  video_ = {};
  if (cb) cb(videoCode_, rewarded_);
}

}  // namespace ads
