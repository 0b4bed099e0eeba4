/*
 * Each tick compares where every registered view stands with the item's soundOn flag, and starts
 * or stops the endless effect when the two differ. Items are keyed by sound id and hold their view
 * weakly, so registering a view does not keep it alive. The sounds themselves are run by
 * SoundCtrller under the same id.
 */
#include "app/sound/ViewAndSound.h"

#include "app/ScreenSolution.h"
#include "app/Ticker.h"
#include "app/sound/SoundCtrller.h"
#include "platform/core/Single.h"

namespace app::sound {

std::shared_ptr<ViewAndSound> ViewAndSound::getInstance() {
  return platform::Single<ViewAndSound>::get();
}

ViewAndSound::ViewAndSound() { Ticker::getInstance()->addListener(&ViewAndSound::onTick, this); }

void ViewAndSound::addItem(const std::shared_ptr<platform::DisplayObject>& view, const std::string& sound_id,
                           Heard heard) {
  Item& item = items_[sound_id];
  item.view = view;
  item.sound = sound_id;
  item.heard = heard;
  // Set together with the start below, so the next tick does not start the sound again; if the
  // view is not in place by then, that tick stops it.
  item.soundOn = true;
  // Loop 0 is endless, and the default immediate mode keeps this effect out of the queue, which it
  // would otherwise block for good.
  SoundCtrller::getInstance()->showFx(sound_id, 0);
}

void ViewAndSound::removeItem(const std::string& sound_id) {
  SoundCtrller::getInstance()->stopFx(sound_id);
  items_.erase(sound_id);
}

// Tells what the last tick or addItem() decided, not whether the platform managed to start the
// sound.
bool ViewAndSound::soundOn(const std::string& sound_id) const {
  auto it = items_.find(sound_id);
  return it != items_.end() && it->second.soundOn;
}

void ViewAndSound::onTick(Payload&) {
  auto ss = ScreenSolution::getInstance();
  for (auto& [id, item] : items_) {
    auto view = item.view.lock();
    // A view that no longer exists counts as off the stage. Its item stays, silent, until
    // removeItem().
    if (!view || !view->isOnStage()) {
      switchOff(item);
      continue;
    }
    if (item.heard == Heard::InTree) {
      switchOn(item);
      continue;
    }
    // The view's bounds are taken in its own space, so the viewport is asked for with that view as
    // well.
    const platform::Rectangle screen = ss->getViewport(*view);
    if (screen.intersects(view->getBounds(view.get()))) switchOn(item);
    else switchOff(item);
  }
}

void ViewAndSound::switchOff(Item& item) {
  if (!item.soundOn) return;
  item.soundOn = false;
  SoundCtrller::getInstance()->stopFx(item.sound);
}

void ViewAndSound::switchOn(Item& item) {
  // Without this check showFx() would replace the effect on every tick and the sound would keep
  // restarting.
  if (item.soundOn) return;
  item.soundOn = true;
  SoundCtrller::getInstance()->showFx(item.sound, 0);
}

}  // namespace app::sound
