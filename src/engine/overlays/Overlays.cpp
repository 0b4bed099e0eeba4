/*
 * Runs the clips of the effect layer, from being shown to leaving their parent. A press on the map
 * button hides it and sends "PlayAnimation" with its stage position, the kind of point that the
 * map's show() grows from; hiding the map brings the button back. The map and the two full-screen
 * animations are shared single clips, so their state carries over between showings. They need a
 * parent before show(), or they cannot be placed.
 */
#include "engine/overlays/Overlays.h"

#include "app/Clips.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/sound/SoundCtrller.h"
#include "app/ExEvent.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"
#include "platform/tween/Tween.h"

namespace engine::overlays {

using platform::Point;

namespace {
template <class T>
std::shared_ptr<T> singleClip() {
  return platform::Single<T>::get([] { return app::makeClip<T>(T::CLASS_NAME); });
}
void leaveParent(platform::DisplayObject& o) {
  if (auto* p = o.parent()) p->removeChild(&o);
}
// Points to the latest button without owning it, and is returned by reference so that the
// constructor and destructor can write it.
TreasureMapButton*& theButton() {
  static TreasureMapButton* b = nullptr;
  return b;
}
}  // namespace

// ---- balloon burst ----

void BalloonBomb::constructed() {
  mouseEnabled = false;
  mouseChildren = false;
  // Stops before telling, so a listener finds the clip at rest on its last frame instead of
  // looping.
  addFrameScript(totalFrames(), [this] {
    stop();
    platform::Event done(COMPLETE);
    dispatchEvent(done);
  });
  gotoAndPlay(1);
}

// ---- treasure map ----

std::shared_ptr<TreasureMap> TreasureMap::getInstance() { return singleClip<TreasureMap>(); }

void TreasureMap::constructed() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &TreasureMap::onDown));
}

// Works in the parent's coordinates, as x and y are set there. Without a stage the target is the
// parent's origin. The map starts at 363 / 1329, about 0.27 of its size, and is full size after
// 0.5 s.
void TreasureMap::show(const Point& pt) {
  auto* p = parent();
  if (!p) return;
  Point at = p->globalToLocal(pt);
  setX(at.x), setY(at.y);
  setScale(SMALL_SCALE);
  Point mid{0, 0};
  if (auto* s = stage()) mid = p->globalToLocal({s->stageWidth() / 2.0, s->stageHeight() / 2.0});
  platform::Tweens::to(this, GROW_S, {{"x", mid.x}, {"y", mid.y}, {"scaleX", 1}, {"scaleY", 1}});
}

void TreasureMap::onDown(platform::Event& e) {
  e.stopPropagation();
  hide();
}

void TreasureMap::hide() {
  if (!parent()) return;
  // A tween that is still growing the map would otherwise go on changing it after it has left the
  // layer.
  platform::Tweens::killTweensOf(this);
  auto keep = self();
  leaveParent(*this);
  if (auto* b = TreasureMapButton::instance()) b->setVisible(true);
}

// ---- treasure-map button ----

TreasureMapButton* TreasureMapButton::instance() { return theButton(); }

TreasureMapButton::TreasureMapButton() { theButton() = this; }

// With two buttons alive, destroying the older one must not clear the pointer to the newer one.
TreasureMapButton::~TreasureMapButton() {
  if (theButton() == this) theButton() = nullptr;
}

void TreasureMapButton::constructed() {
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &TreasureMapButton::onDown));
}

void TreasureMapButton::onDown(platform::Event& e) {
  e.stopPropagation();
  app::sound::SoundCtrller::getInstance()->showFx("FX_CLICK");
  setVisible(false);
  // The position is in the parent's space, so the parent converts it; without a parent it is sent
  // as it is.
  Point pt = parent() ? parent()->localToGlobal({x(), y()}) : Point{x(), y()};
  app::ExEvent ask("PlayAnimation", app::makePayload({{"animation", "TreasureMap"}, {"pt", {{"x", pt.x}, {"y", pt.y}}}}),
                   true);
  dispatchEvent(ask);
}

// ---- full-screen animations ----

void FullScreenPlay::show() {
  // A view 2400 wide puts the box 240 in from its left edge; one 1600 wide gives -160, so both
  // sides are cut equally.
  auto* p = parent();
  if (p) {
    auto view = app::ScreenSolution::getInstance()->getViewport(*p);
    setX(view.x + (view.width - BOX_W) / 2);
    setY(view.y + (view.height - BOX_H) / 2);
  }
  gotoAndPlay(1);
}

std::shared_ptr<LionPlay> LionPlay::getInstance() { return singleClip<LionPlay>(); }

void LionPlay::constructed() {
  // Parks on the last frame until show() rewinds it; onDown() lets presses through on that frame.
  gotoAndStop(totalFrames());
  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &LionPlay::onDown));
  addFrameScript(totalFrames(), [this] {
    stop();
    // Holds a reference, so the clip outlives its own removal even if the parent had the last one.
    auto keep = self();
    leaveParent(*this);
  });
}

void LionPlay::show() { FullScreenPlay::show(); }

void LionPlay::onDown(platform::Event& e) {
  // Early on a press still pans the scene; from frame 11 on the animation keeps it.
  if (parent() && currentFrame() >= SWALLOW_FROM && currentFrame() < totalFrames()) e.stopPropagation();
}

std::shared_ptr<MousePlay> MousePlay::getInstance() { return singleClip<MousePlay>(); }

void MousePlay::constructed() { setScale(SCALE); }

void MousePlay::show() {
  // Each showing listens again, so a press closes every showing.
  if (!listening_) {
    app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                      platform::EventListener(this, &MousePlay::onDown));
    listening_ = true;
  }
  FullScreenPlay::show();
}

void MousePlay::onDown(platform::Event& e) {
  e.stopPropagation();
  gotoAndStop(1);
  auto keep = self();
  leaveParent(*this);
  app::MouseTouch::removeEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                       platform::EventListener(this, &MousePlay::onDown));
  // Must change together with the listener: left true, the next show() would add none and a press
  // could not close the clip.
  listening_ = false;
}

void registerOverlayClasses(platform::ClassRegistry& r) {
  r.add<BalloonBomb>(BalloonBomb::CLASS_NAME);
  r.add<TreasureMap>(TreasureMap::CLASS_NAME);
  r.add<TreasureMapButton>(TreasureMapButton::CLASS_NAME);
  r.add<LionPlay>(LionPlay::CLASS_NAME);
  r.add<MousePlay>(MousePlay::CLASS_NAME);
}

}  // namespace engine::overlays
