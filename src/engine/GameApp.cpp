/*
 * Builds the world's stack of layers and keeps its scene moving. Set-up runs once, on the first
 * arrival on the stage, and places the outdoor floor, its night layer and the character tray. From
 * then on pointer and content events only change state (the pan, the lift, the drag speed), and
 * one frame handler turns that state into movement. That handler is registered with the ticker
 * only while something needs it, so code that starts or ends a motion calls updateTicking
 * afterwards. Scrolling goes through moveFloors, which picks the current place or the outdoors and
 * keeps its night layer at the same x.
 */
#include "engine/GameApp.h"

#include <algorithm>

#include "app/Clips.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "engine/CharacterClasses.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "engine/base/BaseFloor.h"
#include "engine/base/DarkLayer.h"
#include "engine/base/InteractiveObj.h"
#include "engine/gameapp/DragAutoScroll.h"
#include "engine/gameapp/ITelescopeView.h"
#include "engine/gameapp/ScrollClamp.h"
#include "engine/gameapp/WorldUnits.h"
#include "engine/overlays/Overlays.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/core/Value.h"

namespace engine {

using app::Constant;
using platform::Point;

namespace {

std::shared_ptr<platform::Sprite> layer(const char* n) {
  auto s = platform::make<platform::Sprite>();
  s->name = n;
  return s;
}

// An event that carries no pointer position yields the stage origin.
Point stagePointOf(const platform::Event& e) {
  auto* pe = dynamic_cast<const platform::PointerEvent*>(&e);
  return pe ? pe->stagePoint() : Point{};
}

}  // namespace

std::shared_ptr<GameApp> GameApp::getInstance() {
  return platform::Single<GameApp>::get([] { return app::makeClip<GameApp>(CLASS_NAME); });
}

// The stage, the ticker and the screen solution can outlive this object and hold listeners bound
// to it, so each registration is taken back here.
void GameApp::retire() {
  listenPanStage(false);
  if (road_) road_->stopListening();
  app::Ticker::getInstance()->removeListener(&GameApp::onFrameTick, this);
  app::ScreenSolution::getInstance()->removeListener(&GameApp::layout, this);
}

int GameApp::touchIdOf(const platform::Event& e) { return app::MouseTouch::touchId(e); }

// ---- construction and set-up ----

void GameApp::constructed() {
  view = layer("view");
  storeLayer = layer("storeLayer");
  dragLayer = layer("dragLayer");
  viewDarkLayer = layer("viewDarkLayer");
  storeDarkLayer = layer("storeDarkLayer");
  effectLayer = layer("effectLayer");
  darkLayer = layer("darkLayer");
  // The order of this list is the stacking order: the fade layer comes last and so covers the
  // other six.
  for (auto& l : {view, storeLayer, dragLayer, viewDarkLayer, storeDarkLayer, effectLayer, darkLayer}) addChild(l);
  // The night layers show nothing of their own and never take presses.
  for (auto& l : {viewDarkLayer, storeDarkLayer}) {
    l->mouseEnabled = false;
    l->mouseChildren = false;
  }
  // The fade layer's visibility is also the sign that a fade is on: onPanDown and onPanMove ignore
  // fingers while it shows.
  darkLayer->setVisible(false);
  // The hooks capture this object by plain pointer, which holds because the road is owned by it.
  road_ = std::make_unique<DragRoad>(*this, *dragLayer, roadHooks());
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &GameApp::onAddedToStage));
  addEventListener(platform::Event::REMOVED_FROM_STAGE, platform::EventListener(this, &GameApp::onRemovedFromStage));
}

void GameApp::onAddedToStage(platform::Event& e) {
  // The target check skips events that come from a child, and the flag keeps a second arrival on
  // the stage from building the world again.
  if (e.target() != this || setUp_) return;
  setUp();
}

// The stage may go before the view does: a panning finger still down on it is lifted now,
// while the stage can still be told to stop sending its moves (the drag road lifts its own).
void GameApp::onRemovedFromStage(platform::Event& e) {
  if (e.target() != this) return;
  pan_.release(pan_.touchedId());
  pan_.stop();
  listenPanStage(false);
  // The pan no longer counts as running, so the frame handler is dropped here unless a drag, a
  // lift or the idle check still needs it.
  updateTicking();
}

void GameApp::setUp() {
  // The order matters: the layout computes screenWidth, which the fade rectangle, the table of
  // places and minX are all made from.
  setUp_ = true;
  curStore_.reset();
  auto screen = app::ScreenSolution::getInstance();
  screen->addListener(&GameApp::layout, this);
  doLayout();
  app::GameData::floor = 0;
  drawFade();
  storeInfos = gameapp::StoreInfo::table(screenWidth);
  // The scroll position is the floor's x, so it runs from 0 down to a negative limit: a screen
  // 1920 units wide gives 1920 - 19500 = -17580, where the floor's right end meets the screen's
  // right edge.
  minX = screenWidth - OUTDOOR_WIDTH;
  maxX = 0;

  tambrila_ = platform::ClassRegistry::instance().create<base::BaseFloor>(OUTDOOR_FLOOR);
  if (!tambrila_) {
    log("no outdoor floor; an empty one stands in");
    tambrila_ = app::makeClip<base::BaseFloor>(base::BaseFloor::CLASS_NAME);
  }
  tambrila_->setPosition(0, 0);
  // Outdoor scrolling sets x through this wrapper and not on the floor itself, so it needs the
  // view before the first moveFloors.
  floorVo_.setView(tambrila_);
  view->addChild(tambrila_);
  tambrilaDark_ = platform::ClassRegistry::instance().create<base::DarkLayer>(OUTDOOR_DARK);
  if (!tambrilaDark_) tambrilaDark_ = app::makeClip<base::DarkLayer>(base::DarkLayer::CLASS_NAME);
  tambrilaDark_->setPosition(0, 0);
  viewDarkLayer->addChild(tambrilaDark_);

  tray_ = PersonPanel::getInstance();
  tray_->addEventListener(PersonPanel::PANEL_MOVE, platform::EventListener(this, &GameApp::onPanelMove));
  tray_->setX(TRAY_X);
  // Inserting at the drag layer's own index puts the tray just below it: over the scenes, but
  // under whatever a finger is carrying.
  addChildAt(tray_, getChildIndex(dragLayer.get()));
  // Characters whose fixtures do not exist yet wait in the tray.
  tray_->adoptStrays();

  app::MouseTouch::addEventListener(*this, platform::MouseEvent::MOUSE_DOWN,
                                    platform::EventListener(this, &GameApp::onPanDown));
  // These requests are dispatched by content further down the tree and are answered here at the
  // root of the world.
  addEventListener("ShowSmoke", platform::EventListener(this, &GameApp::onShowSmoke));
  addEventListener("BalloonBombed", platform::EventListener(this, &GameApp::onBalloonBombed));
  addEventListener("ShowEgg", platform::EventListener(this, &GameApp::onShowEgg));
  addEventListener("Lamp", platform::EventListener(this, &GameApp::onLamp));
  addEventListener("EnterStore", platform::EventListener(this, &GameApp::onEnterStore));
  addEventListener("PersonInDoor", platform::EventListener(this, &GameApp::onPersonInDoor));
  addEventListener("ShowUnlock", platform::EventListener(this, &GameApp::onShowUnlock));
  addEventListener("WangYuanJing", platform::EventListener(this, &GameApp::onWangYuanJing));
  addEventListener("PlayAnimation", platform::EventListener(this, &GameApp::onPlayAnimation));
}

void GameApp::layout(app::Payload&) { doLayout(); }

void GameApp::doLayout() {
  auto screen = app::ScreenSolution::getInstance();
  auto* s = stage();
  // Off the stage there is no stage size to read, so the screen solution's current size stands in.
  double w = s ? s->stageWidth() : screen->curW, h = s ? s->stageHeight() : screen->curH;
  auto u = gameapp::WorldUnits::forStage(w, h, screen->yPlaceHolder);
  setX(0);
  setY(u.y);
  setScale(u.scale);
  screenWidth = u.screenWidth;
  // The new bounds hold from the next scroll on; the scene is not moved now, but what the
  // wider or narrower screen shows is drawn at once.
  minX = screenWidth - OUTDOOR_WIDTH;
  // An empty fade layer has not been drawn yet. That is the case during the first layout, where
  // setUp draws it itself right afterwards; later layouts redraw it to the new width.
  if (!darkLayer->graphics.empty()) drawFade();
  for (auto* f : {tambrila_.get(), curStore_.get()})
    if (f) f->update();
  for (auto* d : {tambrilaDark_.get(), curStoreDark_.get()})
    if (d) d->update();
}

void GameApp::drawFade() {
  auto& g = darkLayer->graphics;
  g.clear();
  g.beginFill(0x000000, 1);
  g.drawRect(0, 0, screenWidth, gameapp::WorldUnits::DESIGN_HEIGHT);
  g.endFill();
}

base::BaseFloor* GameApp::floor() const { return tambrila_.get(); }

// A current place takes precedence; without one, hovers and drops go to the outdoor floor.
base::BaseFloor* GameApp::scene() const { return curStore_ ? curStore_.get() : tambrila_.get(); }

// ---- the activity ----

void GameApp::onStart(const app::PayloadPtr& bundle) {
  IClipActivity::onStart(bundle);
  if (tambrila_) tambrila_->onStart();
}

void GameApp::onTick(app::Payload& tick) {
  if (state == Constant::STATE_STARTED) tickedMs_ += tick.number("dt");
}

// ---- the frame clock: auto-scroll, pan and fling, lift, idle check ----

void GameApp::updateTicking() {
  // Four things need frames: a drag (for the scrolling at the edges), a pan or fling, a moving
  // lift, and the wait for an idle tray. The early return keeps the listener from being added or
  // removed twice.
  bool want = !dragedArr().empty() || pan_.running() || lift_.running() || idleCheck_;
  if (want == ticking_) return;
  ticking_ = want;
  auto t = app::Ticker::getInstance();
  if (want) t->addListener(&GameApp::onFrameTick, this);
  else t->removeListener(&GameApp::onFrameTick, this);
}

void GameApp::onFrameTick(app::Payload& tick) {
  double dt = tick.number("dt");
  // Holds the object for the length of the tick, since the calls below reach into the tray and the
  // scenes.
  auto keep = sharedAs<GameApp>();
  // The speed is in world units per millisecond: 0.5 over a 16 ms frame scrolls by 8 units.
  if (!dragedArr().empty() && dragAutoSpeed != 0) moveFloors(dragAutoSpeed * dt);
  if (pan_.running()) {
    double d = pan_.tick(dt);
    if (d != 0) moveFloors(d);
  }
  if (lift_.running()) {
    bool ended = false;
    // The outdoor layer leads and the layer of places copies its y, so both scenes stay level
    // whichever one is showing.
    view->setY(lift_.step(dt, view->y(), ended));
    storeLayer->setY(view->y());
    // Only a lift that ends in the raised position starts the wait for an idle tray; one that ends
    // lowered has nothing left to close. The check itself waits for a later frame, because it runs
    // only when no lift is moving.
    if (ended && view->y() < gameapp::SceneLift::LIFTED_Y) idleCheck_ = true;
  } else if (idleCheck_ && tray_ && tray_->isIdle()) {
    // Cleared before the tray is closed, because closing can report back through onPanelMove and
    // start a new lift, which must not find the old check still set.
    idleCheck_ = false;
    tray_->closePanel();
  }
  updateTicking();
}

void GameApp::moveFloors(double d) {
  if (curStore_) {
    // A place scrolls between its own width and the screen's: 3000 units wide on a 1920 screen, x
    // stays within -1080 and 0, so a step of -200 from -1000 stops at -1080.
    double nx = gameapp::clampScroll(curStore_->x() + d, screenWidth - curStoreWidth_, 0);
    curStore_->setX(nx);
    curStore_->update();
    if (curStoreDark_) {
      curStoreDark_->setX(nx);
      curStoreDark_->update();
    }
    // The outdoor floor keeps its x while a place is current, so it is found where it was left.
    return;
  }
  double nx = gameapp::clampScroll(floorVo_.x() + d, minX, maxX);
  floorVo_.setX(nx);
  // The night layer gets the clamped x and not the step, so the two cannot drift apart at the
  // ends.
  if (tambrilaDark_) {
    tambrilaDark_->setX(nx);
    tambrilaDark_->update();
  }
}

// ---- the drag road ----

// The world's drags: dropped on the current scene, characters offered to the tray first, and
// the scene scrolling by itself while a pointer nears an edge.
DragRoad::Hooks GameApp::roadHooks() {
  DragRoad::Hooks h;
  h.scene = [this] { return scene(); };
  h.catcher = [this](const platform::DisplayObjectPtr& obj) {
    auto person = std::dynamic_pointer_cast<Person>(obj);
    // False for anything that is not a character or that the tray declines; such a thing is left
    // to the scene.
    return person && tray_ && tray_->handlePerson(person);
  };
  h.moved = [this](Point p) { dragAutoSpeed = gameapp::DragAutoScroll::speedFor(p.x, screenWidth); };
  h.began = [this] {
    // A new drag must not inherit the speed that the last one left near an edge; the first move
    // sets it again.
    dragAutoSpeed = 0;
    updateTicking();
  };
  h.ended = [this] { updateTicking(); };
  return h;
}

const std::vector<vo::TouchedPointItemPtr>& GameApp::dragedArr() const { return road_->drags(); }

void GameApp::releaseAllDrag() { road_->releaseAll(); }

// ---- panning ----

void GameApp::onPanDown(platform::Event& e) {
  // No pan begins under a fade or while the last one is still sliding.
  if (darkLayer->visible() || pan_.isSliding()) return;
  Point p = globalToLocal(stagePointOf(e));
  pan_.press(touchIdOf(e), p.x);
  listenPanStage(true);
  updateTicking();
}

void GameApp::listenPanStage(bool on) {
  if (on == panListening_) return;
  // Removal uses the remembered stage, because stage() may already be null when the view is being
  // taken off.
  platform::Stage* s = on ? stage() : panStage_;
  if (!s) return;
  app::MouseTouch::listenMoveAndUp(*s, on, platform::EventListener(this, &GameApp::onPanMove),
                                   platform::EventListener(this, &GameApp::onPanUp));
  // Reached only when a stage was found, so a failed attempt leaves the flag unchanged and can be
  // repeated.
  panListening_ = on;
  panStage_ = on ? s : nullptr;
}

void GameApp::onPanMove(platform::Event& e) {
  if (darkLayer->visible()) return;
  Point p = globalToLocal(stagePointOf(e));
  // The pan may hand back no step for this finger, and then the scene stays where it is.
  if (auto step = pan_.move(touchIdOf(e), p.x)) moveFloors(*step);
}

void GameApp::onPanUp(platform::Event& e) {
  // The release of a finger that is not the panning one changes nothing, so the listeners stay for
  // the one that is.
  if (!pan_.release(touchIdOf(e))) return;
  listenPanStage(false);
  updateTicking();
}

// ---- requests from the tray and the content ----

void GameApp::onPanelMove(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  // A request without data, or without the key, counts as 1.
  double v = ex && ex->_data ? ex->_data->number(PersonPanel::MOVE_KEY, 1) : 1;
  idleCheck_ = false;
  // The lift starts from the present height, so a request that comes in the middle of a move
  // continues from there without a jump.
  lift_.start(v, view->y());
  updateTicking();
}

void GameApp::onShowSmoke(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  if (!ex || !ex->_data || !ex->_data->has("pt")) {
    log("ShowSmoke without a point");
    return;
  }
  auto smoke = platform::ClassRegistry::instance().create(SMOKE);
  if (!smoke) return;
  // The point arrives in stage coordinates and is converted to the layer's own, which differ by
  // the world's scale and offset.
  Point at = effectLayer->globalToLocal(ex->_data->point("pt"));
  smoke->setX(at.x), smoke->setY(at.y);
  smoke->setScale(SMOKE_SCALE);
  smoke->mouseEnabled = false;
  smoke->mouseChildren = false;
  effectLayer->addChild(smoke);
  smoke->gotoAndPlay(1);
}

void GameApp::onBalloonBombed(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  if (!ex || !ex->_data) return;
  // Played before the clip is looked up, so the bang is heard even when no such clip is
  // registered.
  app::sound::SoundCtrller::getInstance()->showFx(platform::random() < 0.5 ? "FX_BALLOON_BOMB_1" : "FX_BALLOON_BOMB_2");
  auto bomb = platform::ClassRegistry::instance().create("ui::BalloonBomb");
  if (!bomb) return;
  Point at = effectLayer->globalToLocal(ex->_data->point("pt"));
  bomb->setX(at.x), bomb->setY(at.y);
  bomb->setNumber("colorId", ex->_data->number("colorId", 1));
  // The clip owns its listeners, so a strong pointer captured in one of them would keep the clip
  // alive for good.
  std::weak_ptr<platform::MovieClip> weak = bomb;
  bomb->addEventListener("BombComplete", platform::EventListener::fn(this, [weak](platform::Event&) {
                           if (auto b = weak.lock())
                             if (b->parent()) b->parent()->removeChild(b.get());
                         }));
  effectLayer->addChild(bomb);
}

void GameApp::onShowEgg(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  if (!ex || !ex->_data || ex->_data->text("egg") != "mht") return;
  auto treat = platform::ClassRegistry::instance().create<base::InteractiveObj>("ui.biaoyanguan::SpecialMHT");
  if (!treat || !stage()) return;
  // The middle of the stage, a quarter of the way down: on 1920 by 1080 that is (960, 270),
  // converted to world units.
  Point at = globalToLocal({stage()->stageWidth() / 2.0, stage()->stageHeight() / 4.0});
  treat->setX(at.x), treat->setY(at.y);
  addChild(treat);
  treat->moveByAndRelease({0, 100}, nullptr);
}

void GameApp::onWangYuanJing(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  app::Subsystems::online().showBack(true);
  if (!telescope_) {
    telescope_ = platform::ClassRegistry::instance().create(gameapp::ITelescopeView::CLASS_NAME);
    // Checked once, when the view is made: one of the wrong kind is dropped and the back button
    // withdrawn, so the cast further down always has a telescope to work on.
    if (!dynamic_cast<gameapp::ITelescopeView*>(telescope_.get())) {
      log("no telescope view to show");
      telescope_.reset();
      app::Subsystems::online().showBack(false);
      return;
    }
  }
  addChild(telescope_);
  auto* scope = dynamic_cast<gameapp::ITelescopeView*>(telescope_.get());
  if (ex && ex->_data && ex->_data->has("id")) scope->showSpecial(int(ex->_data->number("id")));
  else scope->show();
}

void GameApp::onPlayAnimation(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  std::string animation = ex && ex->_data ? ex->_data->text("animation") : "";
  std::shared_ptr<overlays::FullScreenPlay> play;
  if (animation == "TreasureMap") {
    auto map = overlays::TreasureMap::getInstance();
    effectLayer->addChild(map);
    // The data is present here: the animation's name would be empty without it.
    map->show(ex->_data->point("pt"));
    return;
  }
  if (animation == "LionPlay") play = overlays::LionPlay::getInstance();
  else if (animation == "mouse") play = overlays::MousePlay::getInstance();
  if (!play) return;
  effectLayer->addChild(play);
  play->show();
}

}  // namespace engine
