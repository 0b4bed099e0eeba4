// The world view's second half: entering and leaving places through a black fade, the
// characters that come through doors, the per-scene records of where everyone stands, the
// pirate ship's reveal and the medal for visiting every place.
#include <algorithm>

#include "app/Clips.h"
#include "app/ExEvent.h"
#include "app/GameData.h"
#include "app/Subsystems.h"
#include "app/rewards/RewardsCollection.h"
#include "engine/GameApp.h"
#include "engine/overlays/Overlays.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "engine/base/DarkLayer.h"
#include "engine/base/Store.h"
#include "engine/gameapp/IBoatEntrance.h"
#include "engine/vo/SortChildren.h"
#include "platform/core/Stage.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/tween/Tween.h"

namespace engine {

using platform::Tweens;

// The result points into storeInfos, so it must not be kept across a change to that container.
gameapp::StoreInfo* GameApp::storeInfo(const std::string& id) {
  auto it = std::find_if(storeInfos.begin(), storeInfos.end(), [&](auto& s) { return s.id == id; });
  return it == storeInfos.end() ? nullptr : &*it;
}

void GameApp::back2Hall() {
  overlays::TreasureMap::getInstance()->hide();
  if (!curStore_) {
    log("back pressed outdoors; nothing to leave");
    return;
  }
  startTransition("");
}

// An empty id means outdoors. This only starts the fade to black; the scene is swapped in
// darkPoint, once nothing can be seen.
void GameApp::startTransition(const std::string& s) {
  if (!s.empty() && !storeInfo(s)) {
    log("no place", s, "to enter");
    return;
  }
  // A fade back that is cut short still counts its place for the medal.
  if (fadingBack_) countPlace();
  fadingBack_ = false;
  Tweens::killTweensOf(darkLayer);
  // Until darkPoint clears this, further characters at doors join the running transition instead
  // of starting their own.
  isEnterStoreStarted = true;
  darkLayer->setAlpha(0);
  darkLayer->setVisible(true);
  if (s.empty()) app::Subsystems::online().showInter();
  std::weak_ptr<GameApp> weak = sharedAs<GameApp>();
  Tweens::to(darkLayer, FADE_OUT_S, {{"alpha", 1}}, {.ease = platform::Ease::linear(), .onComplete = [weak, s] {
                                                        if (auto g = weak.lock()) g->darkPoint(s);
                                                      }});
}

void GameApp::darkPoint(const std::string& s) {
  auto keep = sharedAs<GameApp>();
  lift_.stop();
  idleCheck_ = false;
  storeLayer->setY(0);
  view->setY(0);
  // Drags end while the old scene is still current, so that things in hand are dropped there and
  // the tray is saved afterwards.
  releaseAllDrag();
  // Whoever waits at a door returns to the tray first, so that nobody is lost when the transition
  // leads outdoors or its request is dropped.
  for (auto& p : personInDoors)
    if (tray_) tray_->addPerson(p);
  isEnterStoreStarted = false;
  if (s.empty()) {
    if (curStore_) leaveStore();
  } else if (curStore_) {
    // There is no direct way from one place to another: the current one has to be left first.
    log("a place is current; the request for", s, "is dropped");
  } else if (auto* info = storeInfo(s)) {
    enterStore(*info);
  }
  // Cleared only now, because enterStore and arrive still read the list.
  personInDoors.clear();
  updateTicking();
  fadingBack_ = true;
  std::weak_ptr<GameApp> weak = keep;
  Tweens::to(darkLayer, FADE_IN_S, {{"alpha", 0}},
             {.delay = FADE_HOLD_S, .ease = platform::Ease::linear(), .onComplete = [weak] {
                if (auto g = weak.lock()) g->endFade();
              }});
}

void GameApp::leaveStore() {
  // Saved under the place's id before anything is taken apart; the next visit starts from this
  // record.
  if (tray_) personInfos[storeName] = tray_->saveInfo();
  app::Subsystems::online().showBack(true);
  for (auto& [obj, from] : {std::pair<platform::DisplayObject*, platform::Sprite*>{curStore_.get(), storeLayer.get()},
                            {curStoreDark_.get(), storeDarkLayer.get()}})
    if (obj && obj->parent() == from) from->removeChild(obj);
  // Only the current reference goes. The StoreInfo still holds the view and its dark layer, so a
  // later visit finds the place as it was.
  curStore_.reset();
  curStoreDark_.reset();
  curStoreWidth_ = 0;
  viewDarkLayer->setVisible(true);
  view->setVisible(true);
  // The floor comes back where it was left (its holder puts the x back on stage).
  view->addChild(tambrila_);
  if (tray_) tray_->initWithInfo(personInfos[""]);
  if (isShowUnlock) {
    // Puts the floor's BOAT_X at mid-screen: for a screen 1920 wide and a BOAT_X of 3000, the
    // floor's x becomes 960 - 3000 = -2040.
    double nx = screenWidth / 2 - BOAT_X;
    floorVo_.setX(nx);
    if (tambrilaDark_) {
      tambrilaDark_->setX(nx);
      tambrilaDark_->update();
    }
  } else {
    tambrila_->update();
  }
}

void GameApp::enterStore(gameapp::StoreInfo& info) {
  app::Subsystems::online().showBack(false);
  // The outdoor record has the empty id as its key, and leaveStore reads it back from there.
  if (tray_) personInfos[""] = tray_->saveInfo();
  bool first = !info.view;
  if (first) {
    info.view = platform::ClassRegistry::instance().create<base::Store>(info.className);
    if (!info.view) {
      log("no view for place", info.id, "; an empty one stands in");
      info.view = app::makeClip<base::Store>(base::Store::CLASS_NAME);
      // A plain Store starts with viewWidth 0, so its width and scroll window are set here from
      // the place's record.
      info.view->viewWidth = info.width;
      info.view->setScrollRect(platform::Rectangle{0, 0, info.width, base::Store::VIEW_HEIGHT});
    }
    info.dark = app::makeClip<base::DarkLayer>(base::DarkLayer::CLASS_NAME);
  }
  storeName = info.id;
  curStore_ = info.view;
  curStoreDark_ = info.dark;
  curStoreWidth_ = info.width;
  info.dark->setX(info.entryX);
  info.view->setX(info.entryX);
  info.dark->setY(0);
  info.view->setY(0);
  storeLayer->addChild(info.view);
  storeDarkLayer->addChild(info.dark);
  info.view->update();
  info.dark->update();

  // Looked up with find, since operator[] would insert an empty record and hide that this is a
  // first visit.
  auto it = personInfos.find(info.id);
  PanelInfoPtr record = it == personInfos.end() ? nullptr : it->second;
  // Must run before initWithInfo: it strikes the arriving characters from the record, which would
  // otherwise still list them where they stood last time.
  arrive(info, record);
  if (tray_) {
    if (record) {
      tray_->initWithInfo(record);
    } else {
      // On a first visit there is no record to edit, so the characters already standing in the
      // place are named to the tray by skin.
      std::vector<int> away;
      for (auto& p : personInDoors) away.push_back(p->skin());
      // The show hall's stage takes character 12 as it is built; where it did not, it stays in the tray.
      auto twelve = tray_->getPerson(STAGE_PERSON);
      if (twelve && info.view->contains(twelve.get())) away.push_back(STAGE_PERSON);
      tray_->initWithInfo(nullptr, away);
    }
  }
  viewDarkLayer->setVisible(false);
  view->setVisible(false);
  if (tambrila_ && tambrila_->parent() == view.get()) view->removeChild(tambrila_.get());
}

// Lines the arrivals up from the entry point, each one starting where the previous one's width
// ends: from x 300, with widths 80 and 60, they stand at 300 and 380.
void GameApp::arrive(gameapp::StoreInfo& info, const PanelInfoPtr& record) {
  auto& c = info.view->container;
  if (!c) return;
  platform::Point at = info.arrival;
  std::vector<Person*> done;
  for (auto& p : personInDoors) {
    // A character can be queued more than once; a second placing would shift it and everyone after
    // it.
    if (!p || std::find(done.begin(), done.end(), p.get()) != done.end()) continue;
    done.push_back(p.get());
    p->setX(at.x), p->setY(at.y);
    at.x += p->width();
    p->stopMove();
    c->addChild(p);
    vo::SortChildren::sort(*c, p.get());
    if (!record) continue;
    std::erase_if(record->cur, [&](auto& e) { return e.view == p; });
    std::erase_if(record->others, [&](auto& e) {
      if (e.view != p) return false;
      // The old holder goes along with its entry, or it would stay behind in the scene without its
      // character.
      if (e.holder && e.holder->parent()) e.holder->parent()->removeChild(e.holder.get());
      return true;
    });
  }
}

void GameApp::countPlace() {
  using app::rewards::RewardsCollection;
  // storeName keeps the last place's id after leaving, so curStore_ is what tells whether a place
  // is current.
  if (!curStore_) return;
  auto medals = RewardsCollection::getInstance();
  if (medals->hasGot(RewardsCollection::MEDAL_SHOPPING)) return;
  if (std::find(enteredStores.begin(), enteredStores.end(), storeName) != enteredStores.end()) return;
  enteredStores.push_back(storeName);
  // Repeat visits return above, so the count reaches PLACE_COUNT through a new place only.
  if (int(enteredStores.size()) == PLACE_COUNT) medals->show(RewardsCollection::MEDAL_SHOPPING);
}

void GameApp::endFade() {
  auto keep = sharedAs<GameApp>();
  fadingBack_ = false;
  darkLayer->setVisible(false);
  countPlace();
  if (!isShowUnlock) return;
  // Cleared at once so that the reveal runs for one fade only.
  isShowUnlock = false;
  auto* sea = tambrila_ && tambrila_->container ? tambrila_->container->getChildByName("sea") : nullptr;
  auto* seaBox = dynamic_cast<platform::DisplayObjectContainer*>(sea);
  auto* boat = seaBox ? dynamic_cast<gameapp::IBoatEntrance*>(seaBox->getChildByName("boat")) : nullptr;
  if (boat) boat->update();
  else log("no pirate-ship entrance to show");
  // Runs with or without a boat, so a missing entrance cannot leave the stage deaf to input.
  if (auto* s = stage()) s->mouseChildren = true;
}

void GameApp::onEnterStore(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  std::string id = ex && ex->_data ? ex->_data->text("store") : "";
  if (id.empty()) {
    log("EnterStore without a place");
    return;
  }
  startTransition(id);
}

void GameApp::onPersonInDoor(platform::Event& e) {
  auto* ex = dynamic_cast<app::ExEvent*>(&e);
  auto person = ex && ex->_data ? ex->_data->object<Person>("person") : nullptr;
  std::string id = ex && ex->_data ? ex->_data->text("store") : "";
  if (!person || !storeInfo(id)) {
    log("PersonInDoor without a character or a known place");
    return;
  }
  personInDoors.push_back(person);
  // If two characters enter during one fade, the first one's place is used and the second just
  // comes along, whatever id it brought.
  if (!isEnterStoreStarted) startTransition(id);
}

void GameApp::onShowUnlock(platform::Event&) {
  if (app::GameData::isBoatUnlocked) return;
  app::GameData::onBoatUnlocked();
  // Set before the transition because leaveStore reads it to centre the boat and endFade to start
  // the reveal. Outdoors there is no place to leave, and the fade alone leads to endFade.
  isShowUnlock = true;
  startTransition("");
}

}  // namespace engine
