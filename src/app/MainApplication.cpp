/*
 * Takes the root clip through start-up as a chain of callbacks, each step registering the next one
 * with the service it waits for. A step moves phase_ on before it calls out, and a check of phase_
 * or of a flag turns away a repeated or late callback. The order carries data too: the stage and
 * design size must be known before the first fitting, and the fitting before the loading screen.
 * Afterwards curActivity decides who gets ticks, pause and resume, while goGame and back2Main swap
 * the title and the world in the container.
 */
#include "app/MainApplication.h"

#include <algorithm>
#include <cctype>

#include "app/Clips.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/Subsystems.h"
#include "app/Ticker.h"
#include "app/hint/HintController.h"
#include "app/hint/SoundHintController.h"
#include "app/rewards/RewardsCollection.h"
#include "app/sound/SoundCtrller.h"
#include "app/ui/Loading.h"
#include "app/ui/MaskDark.h"
#include "app/ui/NetworkDetector.h"
#include "app/ui/StartScene.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/services/SoundService.h"
#include "platform/services/SystemFacts.h"
#include "platform/tween/Tween.h"

namespace app {

using platform::Event;
using platform::EventListener;

void MainApplication::constructed() {
  gotoAndStop(1);
  // When the clip is already on the stage no further ADDED_TO_STAGE may come, so the handler is
  // called directly with an event made here.
  if (isOnStage()) {
    Event e(Event::ADDED_TO_STAGE);
    onAddedToStage(e);
  } else {
    addEventListener(Event::ADDED_TO_STAGE, EventListener(this, &MainApplication::onAddedToStage));
  }
}

// Step 1: the network wait.
void MainApplication::onAddedToStage(Event&) {
  // Without a stage started_ stays false, so a later event can still begin the chain.
  if (started_ || !stage()) return;
  started_ = true;
  removeEventListener(Event::ADDED_TO_STAGE, EventListener(this, &MainApplication::onAddedToStage));
  stage()->scaleMode = "noScale";
  stage()->align = "TL";
  phase_ = Phase::NetworkWait;
  auto detector = ui::NetworkDetector::getInstance();
  addChildAt(detector, 0);
  detector->addListener(platform::Callback<>(this, &MainApplication::onNetworkOK));
}

// Step 2: game data, online checks, consent.
void MainApplication::onNetworkOK() {
  if (phase_ != Phase::NetworkWait) return;
  phase_ = Phase::Consent;
  // MouseTouch::init reads this pointer when the title comes up, so it has to be set by then.
  GameData::stage = stage();
  GameData::init();
  auto& online = Subsystems::online();
  online.checkRemoteSwitch();
  online.startVersionCheck(platform::Settings::instance().getString("appStoreId"));
  online.onConsentReady(platform::Callback<>(this, &MainApplication::doLaterInit));
}

// Step 3: analytics, frame clock, design size, ads, the second network's splash.
void MainApplication::doLaterInit() {
  if (phase_ != Phase::Consent) return;
  phase_ = Phase::SecondSplash;
  auto& online = Subsystems::online();
  online.initAnalytics();
  Ticker::getInstance()->init(*this);
  // The first onResize in the next step divides by this design size, so it has to be set here.
  ScreenSolution::getInstance()->init(1920, 1080);
  online.initAdmob();
  online.initSplash();
  // Lower-cased first, so that "zh-CN" and "ZH" both pass the "zh" test below. On other systems or
  // languages the next step runs at once, within this call.
  std::string language = platform::SystemFacts::language();
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (GameData::isIOS() && language.find("zh") != std::string::npos)
    online.initSecondNetwork(platform::Callback<>(this, &MainApplication::onSplashComplete));
  else
    onSplashComplete();
}

// Step 4: the activity slot, hint layer, overlay, fitting and the loading screen.
void MainApplication::onSplashComplete() {
  if (phase_ != Phase::SecondSplash) return;
  phase_ = Phase::Loading;
  auto& online = Subsystems::online();
  online.initAds();
  stage()->addEventListener(Event::ACTIVATE, EventListener(this, &MainApplication::onActive));
  stage()->addEventListener(Event::DEACTIVATE, EventListener(this, &MainApplication::onActive));
  // Child order is drawing order: activities at the bottom, hints above them, then the overlay.
  // The hint layer takes no pointer input, so presses reach the activity beneath it.
  container = platform::make<platform::Sprite>();
  container->name = "container";
  addChild(container);
  hintLayer = platform::make<platform::Sprite>();
  hintLayer->name = "hintLayer";
  hintLayer->mouseEnabled = false;
  hintLayer->mouseChildren = false;
  addChild(hintLayer);
  hint::HintController::getInstance()->init(hintLayer);
  hint::SoundHintController::getInstance()->init(stage());
  // Registered before the loading screen is put up, so that its end cannot be missed.
  addEventListener(ui::Loading::LOAD_COMPLETED, EventListener(this, &MainApplication::onLoaded));
  online.startHouseAds();
  if (auto overlay = online.crossPromo()) {
    // Hidden during loading; showStart makes it visible together with the title.
    overlay->setVisible(false);
    addChild(overlay);
  }
  // The stage may not resize by itself at start, so one fitting is run by hand to give the loading
  // screen a valid scale.
  Event e(Event::RESIZE);
  onResize(e);
  stage()->addEventListener(Event::RESIZE, EventListener(this, &MainApplication::onResize));
  container->addChild(ui::Loading::create());
}

// Step 5: the loading animation has ended; the splash ad when the version check allows it.
void MainApplication::onLoaded(Event&) {
  if (loaded_) return;
  loaded_ = true;
  removeEventListener(ui::Loading::LOAD_COMPLETED, EventListener(this, &MainApplication::onLoaded));
  // Must come before the calls below: showStart returns at once unless the phase is Splash, and
  // without an ad it is called directly.
  phase_ = Phase::Splash;
  auto& online = Subsystems::online();
  if (online.isVersionAvaliable()) online.showSplash(platform::Callback<>(this, &MainApplication::showStart));
  else showStart();
}

// Step 6: the title.
void MainApplication::showStart() {
  if (phase_ != Phase::Splash) return;
  phase_ = Phase::Title;
  auto& online = Subsystems::online();
  // Comes before the title is created, so that listeners registered through MouseTouch from then
  // on use the final event names.
  MouseTouch::init();
  sound::SoundCtrller::getInstance()->showMusic(sound::SoundCtrller::MUSIC);
  if (auto overlay = online.crossPromo()) overlay->setVisible(true);
  online.startShowHint();
  // Clears the loading screen out of the slot before the title goes in.
  container->removeChildren();
  addEventListener("Back2Main", EventListener(this, &MainApplication::onBack2Main));
  addEventListener(ui::StartScene::START_COMPLETE, EventListener(this, &MainApplication::goGame));
  addEventListener("CLICK_EFFECT", EventListener(this, &MainApplication::handleEffect));
  addChild(rewards::RewardsCollection::getInstance());
  startTitle();
  Ticker::getInstance()->addListener(&MainApplication::onTick, this);
}

// Shared by the first launch and the return from the world. The caller sets phase_ to Title
// beforehand, since goGame accepts no other phase.
void MainApplication::startTitle() {
  auto title = ui::StartScene::create();
  container->addChild(title);
  title->onStart();
  curActivity = title;
}

// The switch to the world: stop the title, put the world below it and fade through black.
void MainApplication::goGame(Event&) {
  // A second START_COMPLETE during the fade finds the phase at Fade and is dropped, so the world
  // is not inserted twice.
  if (phase_ != Phase::Title || !curActivity || container->numChildren() == 0) return;
  phase_ = Phase::Fade;
  // Fetched before the world is inserted, because index 0 is the world's afterwards.
  auto titleView = container->childAt(0);
  curActivity->onStop();
  game = Subsystems::world();
  // Ticks, pause and resume go to the world from here on, although its onStart waits for the end
  // of the fade.
  curActivity = game;
  container->addChildAt(game, 0);
  // Assigning also lets go of the fade of an earlier round, which onGameShowed leaves in the
  // member.
  fade_ = std::make_shared<ui::MaskDark>(titleView, game);
  fade_->addEventListener(ui::MaskController::MASK_COMPLETE, EventListener(this, &MainApplication::onGameShowed));
  fade_->start();
}

void MainApplication::onGameShowed(Event&) {
  if (phase_ != Phase::Fade) return;
  phase_ = Phase::World;
  Subsystems::online().setAsGame(true);
  // The fade is still dispatching this event: it is let go of, not destroyed, here.
  fade_->removeEventListener(ui::MaskController::MASK_COMPLETE, EventListener(this, &MainApplication::onGameShowed));
  // The world sits at index 0, so the loop that follows strips everything above it, the title
  // included, before the world is started.
  fade_->destroy();
  while (container->numChildren() > 1) container->removeChildAt(1);
  if (game) game->onStart();
}

void MainApplication::onTick(Payload& tick) {
  if (curActivity) curActivity->onTick(tick);
}

// Serves both ACTIVATE and DEACTIVATE and tells them apart by type. What one branch mutes or
// pauses the other restores, so a change to one needs its counterpart in the other.
void MainApplication::onActive(Event& e) {
  auto snd = sound::SoundCtrller::getInstance();
  if (e.type() == Event::DEACTIVATE) {
    if (curActivity) curActivity->onPause();
    snd->autoMute(true);
    Ticker::getInstance()->setPaused(true);
    platform::SoundService::instance().setRootVolume(*this, 0);
  } else {
    snd->autoMute(false);
    Ticker::getInstance()->setPaused(false);
    hint::SoundHintController::getInstance()->reactive();
    if (curActivity) curActivity->onResume();
    platform::SoundService::instance().setRootVolume(*this, 1);
  }
}

void MainApplication::onResize(Event&) {
  // The stage is looked up anew and may be null when the clip is off it; the last fitting then
  // stays in force.
  if (auto* st = stage()) ScreenSolution::getInstance()->update(st->stageWidth(), st->stageHeight());
}

// Nothing sends "Back2Main"; it leads from the world back to a new title.
void MainApplication::onBack2Main(Event&) {
  if (phase_ != Phase::World) return;
  // The members game and curActivity still share ownership of the view, so back2Main can call
  // onStop on it after this.
  Subsystems::destroyWorld();
  hint::HintController::getInstance()->removeAll();
  hint::SoundHintController::getInstance()->clear();
  sound::SoundCtrller::getInstance()->stopAllFxs();
  back2Main();
}

void MainApplication::back2Main() {
  if (game) {
    game->onStop();
    if (auto* p = game->parent()) p->removeChild(game.get());
  }
  // curActivity holds the old view a little longer, until startTitle overwrites it with the new
  // title.
  game.reset();
  Subsystems::online().setAsGame(false);
  // Set directly instead of going through showStart, which would register the listeners and the
  // tick callback a second time.
  phase_ = Phase::Title;
  startTitle();
}

void MainApplication::handleEffect(Event& e) {
  auto* ex = dynamic_cast<ExEvent*>(&e);
  // Events of another class, or without a payload, carry no position and are ignored.
  if (!ex || !ex->_data) return;
  auto effect = makeArt("TPL_CLICK_EFFECT");
  if (!effect) return;
  // The payload's "pt" is in stage coordinates, while the effect becomes a child of this clip.
  const platform::Point at = globalToLocal(ex->_data->point("pt"));
  const double s = ScreenSolution::getInstance()->scale;
  effect->setX(at.x);
  effect->setY(at.y);
  effect->setScale(s);
  effect->mouseEnabled = false;
  effect->mouseChildren = false;
  addChild(effect);
  // The callback holds the clip weakly, so the tween's closure does not keep it alive; a clip
  // already gone or detached is skipped.
  std::weak_ptr<platform::MovieClip> weak = effect;
  // Growth is relative to the screen scale: at 0.5 the effect goes from 0.5 to 0.6 while fading to
  // 0.2.
  platform::Tweens::to(effect, 0.8, {{"scaleX", 1.2 * s}, {"scaleY", 1.2 * s}, {"alpha", 0.2}},
                       {.onComplete = [weak] {
                          if (auto fx = weak.lock())
                            if (auto* p = fx->parent()) p->removeChild(fx.get());
                        }});
}

}  // namespace app
