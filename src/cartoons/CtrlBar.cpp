/*
 * Runs a video control bar whose parts are looked up by name in a given view, and does without
 * most parts that are absent. Time, duration and play state are pushed in through the setters,
 * which redraw the text, the knob and the fill. Clicks and drags go the other way, as calls on vp
 * when it is set. thumbMin and thumbMax bound the knob's travel and are shared by setProgress(),
 * dragging and the full-screen layout, so they must be updated before the knob is placed. A drag
 * lasts while dragStage_ is set.
 */
#include "cartoons/CtrlBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GameData.h"
#include "cartoons/VPlayer.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/tween/Tween.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

CtrlBar::CtrlBar(std::shared_ptr<platform::DisplayObjectContainer> view) : view_(std::move(view)) {}

CtrlBar::~CtrlBar() {
  // A drag may still be under way, and the stage would keep listeners that point to this object.
  if (dragStage_) {
    dragStage_->removeEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &CtrlBar::onThumbMove));
    dragStage_->removeEventListener(MouseEvent::MOUSE_UP, EventListener(this, &CtrlBar::onThumbUp));
  }
}

void CtrlBar::start() {
  if (!view_) return;
  showFrame(part(view_.get(), "playMc"), 1);
  showFrame(part(view_.get(), "btnFullScreen"), 1);
  if (auto* b = part(view_.get(), "btnFullScreen")) b->addEventListener(MouseEvent::CLICK, EventListener(this, &CtrlBar::onFullScreen));
  if (auto* b = part(view_.get(), "playMc")) b->addEventListener(MouseEvent::CLICK, EventListener(this, &CtrlBar::onPlay));
  if (auto* t = part(view_.get(), "thumb")) t->addEventListener(MouseEvent::MOUSE_DOWN, EventListener(this, &CtrlBar::onThumbDown));
  auto* fill = part(view_.get(), "progressBar");
  auto mask = shared(part(view_.get(), "pbarMask"));
  // The fill is moved, not resized, to show progress; the mask hides the part that sticks out of
  // the track.
  if (fill && mask) fill->setMask(mask);
  time_ = 0;
  durationText_ = "00:00";
}

// Fractions are cut off: 3725.9 gives "01:02:05" and 65 gives "01:05", or "00:01:05" with
// showHours. Negative or non-finite times read as zero.
std::string CtrlBar::formatTime(double t, bool showHours) {
  if (!std::isfinite(t) || t < 0) t = 0;
  const long long whole = static_cast<long long>(t);
  const long long h = whole / 3600, m = (whole / 60) % 60, s = whole % 60;
  char buf[48];
  if (h > 0 || showHours) std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
  else std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
  return buf;
}

// hours_ gives the running time the same form as a long duration, as in "00:01:05/02:00:00".
void CtrlBar::writeTime() { setText(textOf(view_.get(), "timeTxt"), formatTime(time_, hours_) + "/" + durationText_); }

void CtrlBar::reset() {
  hours_ = false;
  duration_ = 0;
  durationText_ = "00:00";
  time_ = 0;
  showFrame(part(view_.get(), "playMc"), 1);
  writeTime();
  setProgress(0);
}

// Puts the right edge of the fill at the given share of the knob's width. With the knob at 300 and
// 40 wide, a fill 1000 wide and share 0.5, x is 300 - 1000 + 20 = -680, so the fill ends at 320,
// the middle of the knob.
void CtrlBar::placeFill(double knobShare) {
  auto* thumb = part(view_.get(), "thumb");
  auto* fill = part(view_.get(), "progressBar");
  if (thumb && fill) fill->setX(thumb->x() - fill->width() + knobShare * thumb->width());
}

void CtrlBar::setProgress(double p) {
  // Before the duration is known the share is not a number; the knob then rests at the start.
  if (!std::isfinite(p)) p = 0;
  // Kept so that a change of layout can put the knob back at the same share of a track of another
  // length.
  progress_ = p;
  // With limits 200 and 1000, a share of 0.25 puts the knob at 400.
  if (auto* thumb = part(view_.get(), "thumb")) thumb->setX(thumbMin + p * (thumbMax - thumbMin));
  placeFill(0.05);
}

void CtrlBar::setDuration(double d) {
  duration_ = d;
  durationText_ = formatTime(d, false);
  // From one hour on, the running time shows hours too; hours_ then stays set until reset().
  if (d >= 3600) {
    hours_ = true;
    durationText_ = formatTime(d, true);
  }
  writeTime();
}

void CtrlBar::setTime(double t) {
  time_ = t;
  writeTime();
  // While the duration is unknown (0) the knob stays at the start.
  setProgress(duration_ > 0 ? t / duration_ : 0);
}

// Frame 2 of the button stands for playing, frame 1 for paused; starting and resuming look the
// same.
void CtrlBar::setPlay() { showFrame(part(view_.get(), "playMc"), 2); }
void CtrlBar::setResume() { showFrame(part(view_.get(), "playMc"), 2); }
void CtrlBar::setPause() { showFrame(part(view_.get(), "playMc"), 1); }

void CtrlBar::onFullScreen(platform::Event&) { toggleFullScreen(); }

void CtrlBar::toggleFullScreen() {
  auto* btn = part(view_.get(), "btnFullScreen");
  // The button's frame holds the current mode: 2 is full screen. Without a button, isFull_ itself
  // is flipped.
  const int next = frameOf(btn) == 2 ? 1 : 2;
  showFrame(btn, next);
  isFull_ = btn ? next == 2 : !isFull_;
  const double W = app::GameData::stage ? app::GameData::stage->stageWidth() : 1920;
  auto place = [&](const char* name, double s, double px, double py) {
    if (auto* o = part(view_.get(), name)) {
      o->setScale(s);
      o->setX(px);
      o->setY(py);
    }
  };
  auto* bg = part(view_.get(), "ctrlBarBg");
  auto* thumb = part(view_.get(), "thumb");
  // Full screen scales the 1920-wide layout to the stage. A stage 960 wide gives s = 0.5, a bar of
  // 960, a track of 1560 * 0.5 = 780 and the play button at (55, 39). Otherwise the bar is 1280
  // wide at scale 1.
  const double s = isFull_ ? W / 1920 : 1;
  const double barW = isFull_ ? W : 1280;
  const double trackW = isFull_ ? (1920 - 360) * s : TRACK;
  if (bg) {
    bg->setScaleX(1);
    bg->setScaleY(s);
    bg->setWidth(barW);
  }
  place("playMc", s, 110 * s, 78 * s);
  place("btnFullScreen", s, barW - 70 * s, 82 * s);
  place("timeTxt", s, 194 * s, 103 * s);
  if (thumb) {
    thumb->setScale(s);
    thumb->setY(84 * s);
  }
  for (auto* n : {"pbarBg", "pbarMask", "progressBar"})
    if (auto* o = part(view_.get(), n)) {
      o->setScaleX(1);
      o->setScaleY(s);
      o->setWidth(trackW);
      o->setY(82.6 * s);
      // The fill gets its x from setProgress() below, which places it by the knob.
      if (std::string(n) != "progressBar") o->setX(191.8 * s);
    }
  thumbMin = THUMB_MIN * s;
  // The knob's width is taken off so that its right edge stops at the end of the track. It has to
  // be read after the knob was scaled above.
  thumbMax = thumbMin + trackW - (thumb ? thumb->width() : 0);
  setProgress(progress_);
  // onPlay() pulses around this scale, so the button returns to the right size in either mode.
  baseScale_ = s;
  if (vp) vp->setFullScreen(isFull_);
}

void CtrlBar::onPlay(platform::Event&) {
  auto* play = part(view_.get(), "playMc");
  if (play) {
    // A quick second click would otherwise start from a half-grown button and compete with the
    // running tween.
    platform::Tweens::killTweensOf(play);
    play->setScale(baseScale_);
    const double base = baseScale_;
    auto life = play->lifeToken();
    platform::TweenOptions grow;
    // The button grows to 1.1 times its base scale in 0.3 s and shrinks back in another 0.3 s. It
    // may be gone by then, so its life token is checked before the plain pointer is used.
    grow.onComplete = [play, life, base] {
      if (life.expired()) return;
      platform::Tweens::to(play, 0.3, {{"scaleX", base}, {"scaleY", base}});
    };
    platform::Tweens::to(play, 0.3, {{"scaleX", 1.1 * base}, {"scaleY", 1.1 * base}}, grow);
  }
  if (vp) vp->onCtrlBarPlay(true);
}

// The knob follows the pointer that pressed it; another one neither moves nor lets it go.
void CtrlBar::onThumbDown(platform::Event& e) {
  auto* p = dynamic_cast<platform::PointerEvent*>(&e);
  auto* thumb = part(view_.get(), "thumb");
  // A drag in progress shuts out a second pointer until the first is released.
  if (!p || !thumb || dragStage_ || !view_->stage()) return;
  // The distance from the knob's left edge to the pointer, in the bar's space, keeps the knob from
  // jumping: pressed at 330 with the knob at 300 it is 30, and moving to 400 puts the knob at 370.
  offset_ = view_->globalToLocal({p->stageX, p->stageY}).x - thumb->x();
  pointerId_ = p->touchPointID;
  // The stage is remembered so that the listeners come off the same one, even if the view has left
  // it.
  dragStage_ = view_->stage();
  // The stage hears moves and the release wherever the finger goes.
  dragStage_->addEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &CtrlBar::onThumbMove));
  dragStage_->addEventListener(MouseEvent::MOUSE_UP, EventListener(this, &CtrlBar::onThumbUp));
  if (vp) vp->onCtrlBarDragStart();
}

// Gives null for events that are not pointer events and for pointers other than the one that
// started the drag.
const platform::PointerEvent* CtrlBar::ownPointer(const platform::Event& e) const {
  auto* p = dynamic_cast<const platform::PointerEvent*>(&e);
  return p && p->touchPointID == pointerId_ ? p : nullptr;
}

void CtrlBar::onThumbMove(platform::Event& e) {
  auto* p = ownPointer(e);
  auto* thumb = part(view_.get(), "thumb");
  if (!p || !thumb) return;
  // std::clamp needs its lower limit not to exceed the upper one, which a knob wider than the
  // track would break; std::max prevents that. Dragging moves just the knob and the fill, and
  // progress_ stays as it was.
  thumb->setX(std::clamp(view_->globalToLocal({p->stageX, p->stageY}).x - offset_, thumbMin, std::max(thumbMin, thumbMax)));
  placeFill(0.5);
}

void CtrlBar::onThumbUp(platform::Event& e) {
  if (!ownPointer(e)) return;
  if (dragStage_) {
    dragStage_->removeEventListener(MouseEvent::MOUSE_MOVE, EventListener(this, &CtrlBar::onThumbMove));
    dragStage_->removeEventListener(MouseEvent::MOUSE_UP, EventListener(this, &CtrlBar::onThumbUp));
  }
  dragStage_ = nullptr;
  auto* thumb = part(view_.get(), "thumb");
  const double range = thumbMax - thumbMin;
  // The reverse of setProgress(): with limits 200 and 1000, a knob let go at 400 reports 0.25. A
  // track without room for travel, or a missing knob, reports 0.
  const double p = thumb && range > 0 ? (thumb->x() - thumbMin) / range : 0;
  if (vp) vp->onCtrlBarDragStop(p);
}

}  // namespace cartoons
