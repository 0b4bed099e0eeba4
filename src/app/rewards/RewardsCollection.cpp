/*
 * Builds the collection panel, sets its slots from the saved lists and runs the celebrations on
 * top of it. A medal award goes from show through the last frame of effectMc to onEffectEnd, then
 * through a tween to returnSlot and showBackButton. itemInfo holds the borrowed slot along that
 * path and is empty otherwise, while canClick stays off until the back button returns. Eggs enter
 * through onEggGot, which can start a clip of its own and, when the list becomes full, a medal
 * award.
 */
#include "app/rewards/RewardsCollection.h"

#include <algorithm>
#include <string>

#include "app/Clips.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "app/rewards/CaiDanController.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Json.h"
#include "platform/services/SavedState.h"
#include "platform/tween/Tween.h"

namespace app::rewards {

using platform::DisplayObject;
using platform::EventListener;
using platform::MouseEvent;
using platform::MovieClip;
using platform::Tweens;

namespace {
bool validId(int id) { return id >= 1 && id <= RewardsCollection::SLOTS; }

// Whole numbers 1 to 12, each once, in their saved order; anything else is dropped.
std::vector<int> validList(const platform::Value& v, const char* what) {
  // Example: [3, 15, 3, 7] comes out as [3, 7]. The 15 is traced and dropped, the second 3 is
  // skipped without a trace.
  std::vector<int> out;
  if (!v.is_array()) {
    if (!v.is_null()) platform::trace(std::string("[RewardsCollection] saved ") + what + " is not a list; read as empty");
    return out;
  }
  for (auto& e : v) {
    int id = platform::Json::asInt(e, 0);
    if (!validId(id)) {
      platform::trace(std::string("[RewardsCollection] saved ") + what + " entry " + e.dump() + " dropped");
      continue;
    }
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

MovieClip* asClip(DisplayObject* o) { return dynamic_cast<MovieClip*>(o); }
}  // namespace

std::shared_ptr<RewardsCollection> RewardsCollection::getInstance() {
  return platform::Single<RewardsCollection>::get([] { return makeClip<RewardsCollection>(CLASS_NAME); });
}

void RewardsCollection::retire() {
  if (auto* p = parent()) p->removeChild(this);
  Tweens::killTweensOf(this);
}

void RewardsCollection::constructed() {
  setVisible(false);
  if (auto* fx = asClip(getChildByName("effectMc"))) {
    // The effect rests on its last frame until show plays it from frame 1. The script on that last
    // frame is what carries a celebration on to onEffectEnd.
    fx->gotoAndStop(fx->totalFrames());
    fx->addFrameScript(fx->totalFrames(), guarded(this, [this] { onEffectEnd(); }));
  } else {
    app::log(this, "no effectMc");
  }
  if (auto* hint = child<platform::DisplayObjectContainer>("hintView")) {
    hint->setVisible(false);
    if (auto* content = asClip(hint->getChildByName("content"))) content->stop();
  }
  // The order matters: load fills both lists, the egg register is seeded from eggGot, and
  // setupSlots picks the slot frames from what was loaded.
  load();
  CaiDanController::getInstance()->init(eggGot);
  setupSlots();
  addEventListener(platform::Event::ADDED_TO_STAGE, EventListener(this, &RewardsCollection::onAddedToStage));
  addEventListener(platform::Event::REMOVED_FROM_STAGE, EventListener(this, &RewardsCollection::onRemovedFromStage));
}

void RewardsCollection::load() {
  auto file = platform::SavedState::open(SAVE_FILE);
  if (file->getString("version") != SAVE_VERSION) {
    // A file without data, as on a first run, has nothing worth copying and goes straight to the
    // fresh lists below.
    if (!file->data().empty()) {
      // A format change must not take a child's collection without a copy.
      std::string kept = file->keepAside("old");
      app::log(this, "saved collection of another version; starting empty" + (kept.empty() ? "" : ", old file kept as " + kept));
      file->clear();
    }
    file->update({{"version", SAVE_VERSION}, {"rewards", platform::Value::array()}, {"eggs", platform::Value::array()}});
  }
  rewardGot = validList(file->get("rewards"), "rewards");
  eggGot = validList(file->get("eggs"), "eggs");
}

void RewardsCollection::save() {
  platform::SavedState::open(SAVE_FILE)->update({{"version", SAVE_VERSION}, {"rewards", rewardGot}, {"eggs", eggGot}});
}

MovieClip* RewardsCollection::items() const { return asClip(getChildByName("items")); }

MovieClip* RewardsCollection::medalSlot(int id) const {
  // During a celebration the slot is a child of the panel and not of items, so the lookup by name
  // below would miss it.
  if (itemInfo && itemInfo->slot && itemInfo->slot->name == "x" + std::to_string(id)) return itemInfo->slot.get();
  auto* it = items();
  return it ? asClip(it->getChildByName("x" + std::to_string(id))) : nullptr;
}

MovieClip* RewardsCollection::eggSlot(int id) const {
  auto* it = items();
  return it ? asClip(it->getChildByName("egg" + std::to_string(id))) : nullptr;
}

void RewardsCollection::setupSlots() {
  for (int i = 1; i <= SLOTS; ++i) {
    for (MovieClip* s : {medalSlot(i), eggSlot(i)}) {
      if (!s) continue;
      // The first letter tells the two kinds apart: x5 is looked up among the medals, egg5 among
      // the eggs. Frame 2 is the owned look, frame 1 the other.
      const bool owned = s->name[0] == 'x' ? hasGot(i) : std::count(eggGot.begin(), eggGot.end(), i) > 0;
      s->gotoAndStop(owned ? 2 : 1);
      MouseTouch::addEventListener(*s, MouseEvent::CLICK, EventListener(this, &RewardsCollection::onSlotClick));
    }
  }
}

void RewardsCollection::onAddedToStage(platform::Event&) {
  if (!backdrop_) backdrop_ = platform::make<platform::Sprite>();
  backdrop_->name = "backdrop";
  addChildAt(backdrop_, 0);
  // onStage_ pairs this with the removal in onRemovedFromStage, so a repeated added event does not
  // register layout twice.
  if (!onStage_) ScreenSolution::getInstance()->addListener(&RewardsCollection::layout, this);
  onStage_ = true;
  if (auto* back = getChildByName("btnBack"))
    back->addEventListener(MouseEvent::CLICK, EventListener(this, &RewardsCollection::onBackClick));
  if (auto* hint = child<platform::DisplayObjectContainer>("hintView"))
    if (auto* close = hint->getChildByName("btnClose"))
      close->addEventListener(MouseEvent::CLICK, EventListener(this, &RewardsCollection::onCloseClick));
  doLayout();
}

void RewardsCollection::onRemovedFromStage(platform::Event&) {
  if (onStage_) ScreenSolution::getInstance()->removeListener(&RewardsCollection::layout, this);
  onStage_ = false;
}

void RewardsCollection::layout(Payload&) { doLayout(); }

void RewardsCollection::doLayout() {
  auto ss = ScreenSolution::getInstance();
  ss->fit(*this);
  if (auto* back = getChildByName("btnBack")) back->setY(backTargetY());
  if (backdrop_) {
    auto& g = backdrop_->graphics;
    g.clear();
    g.beginFill(0x000000, 0.7);
    g.drawRect(0, 0, ss->curW, ss->curH);
    g.endFill();
    // Undoes the panel's own fit so that the dark sheet covers the screen. With the panel at x 100
    // and scale 0.5, the sheet gets x -200 and scale 2: its left edge lands at 100 - 200 * 0.5 = 0
    // and its width is curW again.
    backdrop_->setX(-x() / ss->scale);
    backdrop_->setY(-y() / ss->scale);
    backdrop_->setScale(1 / ss->scale);
  }
}

double RewardsCollection::backTargetY() const {
  // The band is in stage pixels and is added as it stands: the fit scale does not enter it.
  return ScreenSolution::getInstance()->yPlaceHolder - (y() / scaleY()) + 100;
}

bool RewardsCollection::hasGot(int rewardId) const {
  return std::find(rewardGot.begin(), rewardGot.end(), rewardId) != rewardGot.end();
}

MovieClip* RewardsCollection::celebratedSlot() const { return itemInfo ? itemInfo->slot.get() : nullptr; }

void RewardsCollection::onSlotClick(platform::Event& e) {
  // Off while a medal is celebrated, so a press on the enlarged slot opens no hint over it.
  if (!canClick) return;
  auto* s = e.currentTargetAs<DisplayObject>();
  auto* hint = child<platform::DisplayObjectContainer>("hintView");
  if (!s || !hint) return;
  int frame = 0;
  // The hint clip has the medals on frames 1 to 12 and the eggs after them: x5 opens frame 5, egg5
  // frame 17. A name without a known prefix leaves 0 and is refused below.
  if (s->name.rfind("egg", 0) == 0) frame = 12 + std::atoi(s->name.c_str() + 3);
  else if (s->name.rfind("x", 0) == 0) frame = std::atoi(s->name.c_str() + 1);
  if (frame < 1 || frame > 24) return;
  if (auto* content = asClip(hint->getChildByName("content"))) content->gotoAndStop(frame);
  hint->setVisible(true);
}

void RewardsCollection::onCloseClick(platform::Event&) {
  if (auto* hint = getChildByName("hintView")) hint->setVisible(false);
}

void RewardsCollection::onBackClick(platform::Event&) {
  setVisible(false);
  sound::SoundCtrller::getInstance()->showFx("FX_CLOSE_COLLECTION");
}

void RewardsCollection::showBackButton() {
  auto* back = getChildByName("btnBack");
  // Set before the null check, so the slots answer to clicks even when the art has no back button.
  canClick = true;
  if (!back) return;
  back->setVisible(true);
  // The end point comes from the layout and not from the button's present y. A call made while an
  // earlier drop is still running therefore ends at the same place.
  const double target = backTargetY();
  back->setY(back->y() - 500);
  Tweens::to(back, 0.5, {{"y", target}}, {.delay = 0.5, .ease = platform::Ease::elasticOut(1.3, 0.5)});
}

void RewardsCollection::show(int rewardId) {
  if (rewardId == 0) {
    setVisible(true);
    if (auto* back = getChildByName("btnBack")) back->setVisible(false);
    for (const char* n : {"bg", "items"})
      if (auto* o = getChildByName(n)) o->setVisible(true);
    canClick = true;
    showBackButton();
    sound::SoundCtrller::getInstance()->showFx("FX_OPEN_COLLECTION");
    return;
  }
  if (!validId(rewardId)) {
    app::log(this, "medal id", rewardId, "has no slot; ignored");
    return;
  }
  setVisible(true);
  canClick = false;
  // Saved before any animation, so a medal is kept even if the program closes in the middle of its
  // celebration. A medal already owned is not stored twice but is celebrated again.
  if (!hasGot(rewardId)) {
    rewardGot.push_back(rewardId);
    save();
  }
  sound::SoundCtrller::getInstance()->showFx("FX_REWARD", 1);
  for (const char* n : {"btnBack", "bg", "items"})
    if (auto* o = getChildByName(n)) o->setVisible(false);
  if (auto* hint = getChildByName("hintView")) hint->setVisible(false);
  // A celebration still running gives its slot back at once, so it is not left at the centre.
  returnSlot();
  // Looked up after returnSlot has put a running celebration back. When the same medal is awarded
  // twice in a row, the position stored below is then its home in items and not the centre of the
  // panel.
  auto* s = medalSlot(rewardId);
  if (!s) {
    // Broken art: the medal is saved; the panel opens on the collection rather than stay blank.
    app::log(this, "no slot for medal", rewardId);
    for (const char* n : {"bg", "items"})
      if (auto* o = getChildByName(n)) o->setVisible(true);
    showBackButton();
    return;
  }
  // Shares ownership of the slot while it changes parents; itemInfo keeps a second reference until
  // returnSlot.
  auto keep = std::static_pointer_cast<MovieClip>(s->self());
  s->gotoAndStop(2);
  // Must come before the scale, rotation and position are changed, since returnSlot restores the
  // slot from these values.
  itemInfo = ItemInfo{keep, s->x(), s->y(), s->rotation()};
  s->setVisible(true);
  s->setScale(1);
  s->setRotation(0);
  addChild(keep);
  s->setX(960);
  s->setY(540);
  Tweens::to(keep, 0.5, {{"scaleX", 3}, {"scaleY", 3}}, {.ease = platform::Ease::elasticOut(1.5, 0.6)});
  if (auto* fx = asClip(getChildByName("effectMc"))) {
    fx->gotoAndPlay(1);
  } else {
    // Without the effect clip there is no last frame to wait for, so the flight back starts at
    // once.
    onEffectEnd();
  }
}

void RewardsCollection::onEffectEnd() {
  if (auto* fx = asClip(getChildByName("effectMc"))) fx->stop();
  // The effect can reach its end with no medal on show; there is then no slot to send home.
  if (!itemInfo) return;
  for (const char* n : {"bg", "items"})
    if (auto* o = getChildByName(n)) o->setVisible(true);
  auto* it = items();
  const double ix = it ? it->x() : 0, iy = it ? it->y() : 0;
  auto s = itemInfo->slot;
  // The slot is now a child of the panel while its stored home is relative to items, so the
  // position of items is added: home x 200 with items at x 50 flies to 250. The extra 720 degrees
  // are two full turns, which end at the stored angle.
  Tweens::to(s, 0.5,
             {{"scaleX", 1}, {"scaleY", 1}, {"x", itemInfo->x + ix}, {"y", itemInfo->y + iy},
              {"rotation", itemInfo->rotation + 720}},
             {.onComplete = guarded(this, [this, s] {
                // Guards against a late completion: if another slot has taken over, or this one is
                // already home, its celebration must not be ended from here.
                if (!itemInfo || itemInfo->slot != s) return;
                returnSlot();
                showBackButton();
              })});
}

void RewardsCollection::returnSlot() {
  if (!itemInfo) return;
  // The copy keeps the slot alive after itemInfo is emptied. Emptying it first also makes a second
  // call return at the top.
  auto info = *itemInfo;
  itemInfo.reset();
  if (!info.slot) return;
  // A tween left running would go on moving and scaling the slot after it is back in items.
  Tweens::killTweensOf(info.slot);
  if (auto* it = items()) it->addChild(info.slot);
  info.slot->gotoAndStop(2);
  info.slot->setX(info.x);
  info.slot->setY(info.y);
  info.slot->setRotation(info.rotation);
  info.slot->setScale(1);
}

void RewardsCollection::onEggGot(int n) {
  // These two shows come before the ownership check further down, so they replay for an egg that
  // is already in the list.
  if (n == CaiDanController::CAI_DAN_HAI_TUN_HAI_BAO) showHaiTunHaiBao();
  if (n == CaiDanController::CAI_DAN_GOU_HUO_DANCE) showGouHuoWanHui();
  if (!validId(n)) {
    app::log(this, "egg id", n, "has no slot; ignored");
    return;
  }
  if (std::find(eggGot.begin(), eggGot.end(), n) != eggGot.end()) return;
  if (auto* s = eggSlot(n)) s->gotoAndStop(2);
  eggGot.push_back(n);
  save();
  // eggGot holds valid ids without repeats, so a size of 12 means that the whole set is found.
  // This point is reached just for a newly added egg, and the medal check prevents a second award.
  if (static_cast<int>(eggGot.size()) == SLOTS && !hasGot(MEDAL_EXPLORER)) show(MEDAL_EXPLORER);
}

void RewardsCollection::showHaiTunHaiBao() {
  // Ends a show that is still running, so its clip and frame script are gone before the new clip
  // takes the member.
  if (haiTunHaiBao_) onHaiTunEnd();
  haiTunHaiBao_ = makeArt("ui::HaiTunHaiBao");
  if (!haiTunHaiBao_) return;
  haiTunHaiBao_->setPosition(0, 0);
  addChild(haiTunHaiBao_);
  setVisible(true);
  if (auto* content = asClip(haiTunHaiBao_->getChildByName("content"))) {
    content->addFrameScript(content->totalFrames(), guarded(this, [this] { onHaiTunEnd(); }));
  } else {
    // Without its animation nothing would ever end the show and the panel would stay up.
    app::log(this, "HaiTunHaiBao has no content; the show ends at once");
    onHaiTunEnd();
  }
}

void RewardsCollection::onHaiTunEnd() {
  // Moving the clip out empties the member, so a repeated call returns at the null check. The
  // local pointer also keeps the clip alive to the end of this method, which may be running from
  // the clip's own frame script.
  auto clip = std::move(haiTunHaiBao_);
  if (!clip) return;
  if (auto* content = asClip(clip->getChildByName("content"))) {
    content->stop();
    content->addFrameScript(content->totalFrames(), {});
  }
  clip->stop();
  if (auto* p = clip->parent()) p->removeChild(clip.get());
  setVisible(false);
}

void RewardsCollection::showGouHuoWanHui() {
  if (party_) {
    // One party at a time: the new one takes over the running one's music and sound.
    auto old = std::move(party_);
    MouseTouch::removeEventListener(*old, MouseEvent::MOUSE_DOWN, EventListener(this, &RewardsCollection::onPartyPress));
    old->stop();
    if (auto* p = old->parent()) p->removeChild(old.get());
  }
  party_ = makeArt("ui::GouHuoWanHui");
  if (!party_) return;
  party_->setScale(0.861);
  addChild(party_);
  party_->play();
  setVisible(true);
  auto snd = sound::SoundCtrller::getInstance();
  // The music stays at a tenth until onPartyPress sets it back to 1. No frame script ends this
  // show: it lasts until the clip is pressed or a new party replaces it.
  snd->changeBgMulti(0.1);
  snd->showFx("FX_N_PARTY", 0);
  MouseTouch::addEventListener(*party_, MouseEvent::MOUSE_DOWN, EventListener(this, &RewardsCollection::onPartyPress));
}

void RewardsCollection::onPartyPress(platform::Event& e) {
  auto clip = std::move(party_);
  if (!clip) return;
  auto snd = sound::SoundCtrller::getInstance();
  snd->changeBgMulti(1);
  snd->stopFx("FX_N_PARTY");
  // Keeps the press that closes the party from travelling on to listeners further up the display
  // tree.
  e.stopPropagation();
  clip->stop();
  MouseTouch::removeEventListener(*clip, MouseEvent::MOUSE_DOWN, EventListener(this, &RewardsCollection::onPartyPress));
  if (auto* p = clip->parent()) p->removeChild(clip.get());
  setVisible(false);
}

}  // namespace app::rewards
