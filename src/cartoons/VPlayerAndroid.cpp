/*
 * Drives a video stream, its control bar and a loading sign from two states, status_ for playback
 * and uiStatus_ for the bar. start() builds the bar and opens the connection; its connected report
 * creates the stream and starts a film that was asked for earlier. The stream's reports reach
 * onStatus(), which moves the states and updates the bar, while onFrame() polls time, volume and
 * idleness. The bar's requests come back through the onCtrlBar methods. Closing a film on purpose
 * sets stop4Clean_ first, so that its stop report is not taken for the film's end.
 */
#include "cartoons/VPlayerAndroid.h"

#include <algorithm>
#include <cmath>

#include "app/GameData.h"
#include "app/Log.h"
#include "app/sound/SoundCtrller.h"
#include "cartoons/CtrlBar.h"
#include "cartoons/ViewParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/tween/Tween.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

namespace {
double now() { return platform::Clock::instance().now(); }
}  // namespace

VPlayerAndroid::VPlayerAndroid(std::shared_ptr<platform::DisplayObjectContainer> view) : VPlayer(std::move(view)) {}

std::shared_ptr<VPlayerAndroid> VPlayerAndroid::make(std::shared_ptr<platform::DisplayObjectContainer> view) {
  auto p = platform::make<VPlayerAndroid>(std::move(view));
  p->start();
  return p;
}

VPlayerAndroid::~VPlayerAndroid() {
  if (view_) view_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VPlayerAndroid::onFrame));
}

platform::DisplayObject* VPlayerAndroid::part(const char* name) const { return cartoons::part(view_.get(), name); }

void VPlayerAndroid::start() {
  if (!view_) return;
  if (auto* l = part("loading")) l->setVisible(false);
  // The bar has to exist before the connection is opened below, since playVideo() and onStatus()
  // use it without a check.
  bar_ = platform::make<CtrlBar>(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shared(part("ctrlBar"))));
  bar_->vp = this;
  bar_->start();
  view_->addEventListener(MouseEvent::MOUSE_DOWN, EventListener(this, &VPlayerAndroid::onPress));
  view_->addEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &VPlayerAndroid::onMove));
  // The stand-in service answers at once: no hardware surface on this platform.
  onVideoAvailability();
}

void VPlayerAndroid::onVideoAvailability() {
  if (!hardwareVideoAvailable() && !video_) {
    video_ = platform::make<platform::Sprite>();
    video_->name = "video";
    video_->setX(44);
    video_->setY(50);
    video_->mouseEnabled = false;
    // Index 1 puts the picture just above the lowest child; in an empty view the index falls back
    // to 0.
    view_->addChildAt(video_, std::min(1, view_->numChildren()));
  }
  if (!connection_) {
    connection_ = platform::make<VideoConnection>();
    // Listens before connecting, so a report sent during connect() is not missed.
    connection_->addEventListener(platform::StatusEvent::STATUS, EventListener(this, &VPlayerAndroid::onConnectionStatus));
    connection_->connect();
  }
}

void VPlayerAndroid::onConnectionStatus(platform::Event& e) {
  auto& s = static_cast<platform::StatusEvent&>(e);
  app::log(this, s.code);
  // Only the first connected report creates a stream; later ones and other codes are just logged.
  if (s.code != VideoCodes::CONNECTED || stream_) return;
  stream_ = connection_->createStream();
  if (!stream_) return;
  stream_->addEventListener(platform::StatusEvent::STATUS, EventListener(this, &VPlayerAndroid::onStatus));
  stream_->bufferTime = 0.1;
  stream_->client = this;
  stream_->attach(video_);
  // Has to be set before playVideo() below, which would otherwise put the film back into waiting_.
  streamReady_ = true;
  if (!waiting_.empty()) {
    auto film = waiting_;
    waiting_.clear();
    playVideo(film);
  }
}

void VPlayerAndroid::playVideo(const std::string& v) {
  if (!view_) return;  // a player screen without its player view plays nothing
  if (!streamReady_) {
    // Only the newest request is kept: asking for one film and then another before the stream is
    // ready plays the second.
    waiting_ = v;
    return;
  }
  // The flag makes onStatus() swallow the stop report of the film being replaced. With nothing
  // playing it stays unset, or it could swallow the end of the next film.
  if (status_ != STATUS_NOT_SET && status_ != STATUS_STOPPED) {
    stop4Clean_ = true;
    stream_->close();
  }
  if (auto* l = part("loading")) l->setVisible(true);
  status_ = STATUS_NOT_SET;
  showBar(false);
  bar_->reset();
  checkTime_ = false;
  reShow();
  stream_->play(v);
}

void VPlayerAndroid::reShow() {
  // One frame listener is enough; ticking_ also tells destroy() whether there is one to remove.
  if (ticking_ || !view_) return;
  ticking_ = true;
  view_->addEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VPlayerAndroid::onFrame));
}

void VPlayerAndroid::showBar(bool armUi) {
  if (!view_) return;
  // Arms the idle check that hides the bar again. With false the check is left as it is, so after
  // stopChecks() the bar stays up.
  if (armUi) checkUI_ = true;
  idle_ = now();
  auto* bar = part("ctrlBar");
  // A fade-out still running would compete with the fade-in started below.
  if (bar) platform::Tweens::killTweensOf(bar);
  uiStatus_ = UI_STATUS_NORMAL;
  onCtrlBarShow(true);
  view_->mouseChildren = true;
  if (bar) platform::Tweens::to(bar, 0.5, {{"alpha", 1}});
}

void VPlayerAndroid::hideBar() {
  if (!view_) return;
  onCtrlBarShow(false);
  checkUI_ = false;
  uiStatus_ = UI_STATUS_HIDE;
  // While the bar is faded out its buttons must not react, so a press goes to the view, where
  // onPress() brings the bar back.
  view_->mouseChildren = false;
  if (auto* bar = part("ctrlBar")) platform::Tweens::to(bar, 0.5, {{"alpha", 0}});
}

void VPlayerAndroid::startChecks() {
  checkTime_ = checkUI_ = true;
  idle_ = now();
}

void VPlayerAndroid::stopChecks() {
  checkTime_ = checkUI_ = false;
  // A stopped or paused film needs its controls, so a hidden bar returns and, with the checks off,
  // does not hide again.
  if (uiStatus_ == UI_STATUS_HIDE) showBar(false);
}

void VPlayerAndroid::onStatus(platform::Event& e) {
  auto& s = static_cast<platform::StatusEvent&>(e);
  app::log(this, s.code);
  auto* loading = part("loading");
  auto setLoading = [loading](bool on) {
    if (loading) loading->setVisible(on);
  };
  const std::string& c = s.code;
  if (c == VideoCodes::BUFFER_FULL) {
    setLoading(false);
    // Only the first full buffer of a film starts the checks and the bar; later ones, such as
    // after a seek, just remove the loading sign.
    if (status_ == STATUS_NOT_SET) {
      status_ = STATUS_PLAYING;
      startChecks();
      bar_->setPlay();
    }
  } else if (c == VideoCodes::PLAY_STOP) {
    if (stop4Clean_) {
      stop4Clean_ = false;
      return;
    }
    setLoading(false);
    stopChecks();
    status_ = STATUS_STOPPED;
    bar_->setPause();
    // Sent last, with status_ already stopped: a listener may call playVideo() at once, and
    // nothing after this line overwrites the new film's state.
    onPlayComplete();
  } else if (c == VideoCodes::SEEK_BEGIN) {
    // The stream has taken the new position: the film goes on, unless the user paused it ...
    setLoading(false);
    if (status_ == STATUS_PAUSED) stream_->pause();
    else stream_->resume();
  } else if (c == VideoCodes::SEEK_DONE) {
    // ... and the sign shows while it refills, until its buffer is full again.
    setLoading(true);
  } else if (c == VideoCodes::PAUSED) {
    // status_ is left alone because dragging the bar and onActive(false) pause the stream too. It
    // holds what the user chose, which decides whether a seek or a return to the app goes on
    // playing.
    checkTime_ = checkUI_ = false;
    stopChecks();
    bar_->setPause();
  } else if (c == VideoCodes::RESUMED) {
    startChecks();
    bar_->setResume();
  }
}

void VPlayerAndroid::onFrame(platform::Event&) {
  // The film's sound is silent while the app is away or a full-screen ad shows.
  if (stream_) {
    auto snd = app::sound::SoundCtrller::getInstance();
    stream_->setVolume(snd->isAutoMute || snd->isAdMute ? 0 : 1);
  }
  if (checkTime_ && stream_) bar_->setTime(stream_->time());
  // Presses and moves renew idle_, so the bar hides only after an unbroken stretch longer than
  // HIDE_AFTER_MS.
  if (checkUI_ && uiStatus_ == UI_STATUS_NORMAL && now() - idle_ > HIDE_AFTER_MS) hideBar();
}

void VPlayerAndroid::onPress(platform::Event&) {
  idle_ = now();
  if (uiStatus_ == UI_STATUS_HIDE) showBar(true);
}

void VPlayerAndroid::onMove(platform::Event&) { idle_ = now(); }

// The direction comes from status_, not from the argument. The status changes before the stream is
// called, because the seek report reads it: after a finished film, seek(0) resumes only because
// the status is no longer paused or stopped.
void VPlayerAndroid::onCtrlBarPlay(bool) {
  if (!stream_) return;
  if (status_ == STATUS_PAUSED) {
    status_ = STATUS_PLAYING;
    stream_->resume();
  } else if (status_ == STATUS_STOPPED) {
    status_ = STATUS_PLAYING;
    stream_->seek(0);
  } else {
    status_ = STATUS_PAUSED;
    stream_->pause();
  }
}

void VPlayerAndroid::onCtrlBarDragStart() {
  if (stream_) stream_->pause();
}

void VPlayerAndroid::onCtrlBarDragStop(double p) {
  // p is a share of the film's length: 0.25 of a duration of 120 seeks to 30.
  if (stream_) stream_->seek(p * duration_);
}

void VPlayerAndroid::onMetaData(const platform::Value& info) {
  if (info.is_object())
    for (auto& [k, v] : info.items()) app::log(this, "metadata", k, v);
  duration_ = platform::Json::num(info, "duration");
  if (duration_ != 0) bar_->setDuration(duration_);
  double w = platform::Json::num(info, "width"), h = platform::Json::num(info, "height");
  // A picture shape no film has would stretch the player past the screen.
  if (w > 0 && h > 0 && w / h > 0.1 && w / h < 10) aspect_ = w / h;
}

void VPlayerAndroid::onCuePoint(const platform::Value& info) { app::log(this, "cue point", info); }

void VPlayerAndroid::onPlayStatus(const platform::Value& info) { app::log(this, "play status", info); }

void VPlayerAndroid::layout(double scale) {
  if (!view_) return;
  laidOut_ = true;
  // The picture's place in the parent's coordinates. A view at 100, 100 with scale 0.5 gives x =
  // 122, y = 125 and a size of 640 by 360.
  rect_ = {view_->x() + 44 * scale, view_->y() + 50 * scale, 1280 * scale, 720 * scale};
}

void VPlayerAndroid::destroy() {
  if (ticking_ && view_) {
    ticking_ = false;
    view_->removeEventListener(platform::Event::ENTER_FRAME, EventListener(this, &VPlayerAndroid::onFrame));
  }
  // A close that fails (nothing open) must not drop a swallow still waiting for its report.
  const bool pending = stop4Clean_;
  // Set before closing, so the stop report is swallowed even if it arrives during the call.
  stop4Clean_ = true;
  if (!stream_ || !stream_->close()) stop4Clean_ = pending;
  status_ = STATUS_NOT_SET;
  stopChecks();
}

void VPlayerAndroid::onActive(bool b) {
  if (!stream_) return;
  if (b) {
    // The time spent away must not count as idle, or the bar could hide on the first frame after
    // the return.
    idle_ = now();
    if (status_ == STATUS_PLAYING) stream_->resume();
  } else {
    stream_->pause();
  }
}

void VPlayerAndroid::setFullScreen(bool b) {
  // Listeners hear of the change before anything is saved or moved here.
  VPlayer::setFullScreen(b);
  if (!view_) return;
  auto* bg = part("vpBg");
  if (bg) bg->setAlpha(b ? 0 : 1);
  auto* bar = part("ctrlBar");
  auto* loading = part("loading");
  const double W = app::GameData::stage ? app::GameData::stage->stageWidth() : 1920;
  const double H = app::GameData::stage ? app::GameData::stage->stageHeight() : 1080;
  const double s = W / 1920;
  // full_ makes a repeated call harmless: saving again while in full screen would overwrite the
  // normal geometry with the enlarged one.
  if (b && !full_) {
    full_ = true;
    saved_.x = view_->x();
    saved_.y = view_->y();
    saved_.scale = view_->scaleX();
    if (bar) saved_.barX = bar->x(), saved_.barY = bar->y();
    if (bg) saved_.bgW = bg->width(), saved_.bgH = bg->height();
    saved_.rect = rect_;
    if (loading) saved_.loadingX = loading->x(), saved_.loadingY = loading->y(), saved_.loadingScale = loading->scaleX();
    double vw, vh;
    // Fits the film inside the screen. On 2400 by 1080 with an aspect of 16/9 the height limits,
    // so the picture is 1920 wide with 240 free on each side.
    if (W / H > aspect_) vh = H, vw = H * aspect_;
    else vw = W, vh = W / aspect_;
    rect_ = {(W - vw) / 2, (H - vh) / 2, vw, vh};
    // With the view at the origin and unscaled, its children can be placed directly in the units
    // of W and H.
    view_->setScale(1);
    view_->setPosition(0, 0);
    if (bg) {
      bg->setWidth(W);
      bg->setHeight(H);
    }
    if (bar) bar->setX(0), bar->setY(H - 157 * s);
    if (loading) {
      loading->setScale(s);
      loading->setX(rect_.x + rect_.width / 2);
      loading->setY(rect_.y + rect_.height / 2);
    }
    // Without a hardware surface the ordinary rectangle fills the screen itself (the picture
    // inside it is already fitted to the film's shape).
    if (video_) {
      // The smaller ratio keeps the whole 1280 by 720 area visible: 2400 by 1080 gives min(1.875,
      // 1.5) = 1.5, placed at x = 240.
      const double fit = std::min(W / 1280, H / 720);
      video_->setScale(fit);
      video_->setX((W - 1280 * fit) / 2);
      video_->setY((H - 720 * fit) / 2);
    }
  } else if (!b && full_) {
    full_ = false;
    view_->setX(saved_.x);
    view_->setY(saved_.y);
    view_->setScale(saved_.scale);
    if (bar) bar->setX(saved_.barX), bar->setY(saved_.barY);
    if (bg) {
      bg->setWidth(saved_.bgW);
      bg->setHeight(saved_.bgH);
    }
    rect_ = saved_.rect;
    // Back to the fixed place the sprite was given when it was created, so it needs no saved
    // values.
    if (video_) video_->setX(44), video_->setY(50), video_->setScale(1);
    if (loading) loading->setX(saved_.loadingX), loading->setY(saved_.loadingY), loading->setScale(saved_.loadingScale);
  }
}

}  // namespace cartoons
