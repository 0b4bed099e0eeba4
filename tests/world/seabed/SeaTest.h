#pragma once
// The seabed, the ship and the quest on the world view: places entered as a door would ask,
// fixtures found by name, fingers pressed, moved and lifted on stage points.
#include <string>

#include "app/rewards/CaiDanController.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/core/DisplayObject.h"
#include "world/places/PlacesTest.h"

class SeaTest : public PlacesTest {
 protected:
  // The named descendant of the current scene's fixtures (depth first).
  template <class T = platform::DisplayObject>
  T* find(const std::string& name, platform::DisplayObjectContainer* in = nullptr) {
    auto* root = in ? in : static_cast<platform::DisplayObjectContainer*>(game_->curStore() ? game_->curStore()
                                                                                             : game_->floor());
    return dynamic_cast<T*>(findIn(*root, name));
  }
  static platform::DisplayObject* findIn(platform::DisplayObjectContainer& c, const std::string& name) {
    for (auto& k : c.children()) {
      if (k->name == name) return k.get();
      if (auto* cc = dynamic_cast<platform::DisplayObjectContainer*>(k.get()))
        if (auto* f = findIn(*cc, name)) return f;
    }
    return nullptr;
  }
  static platform::Point centre(const platform::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void down(int id, platform::Point p) { script("down " + std::to_string(id) + " " + at(p)); }
  void move(int id, platform::Point p) { script("move " + std::to_string(id) + " " + at(p)); }
  void up(int id, platform::Point p) { script("up " + std::to_string(id) + " " + at(p)); }
  void tapAt(platform::Point p, int id = 1) {
    down(id, p);
    frames(1);
    up(id, p);
    frames(1);
  }
  void tapOn(const platform::DisplayObject& o, int id = 1) { tapAt(centre(o), id); }
  // A finger already holding something carries it to p and lets go there.
  void carry(int id, platform::Point from, platform::Point to) {
    for (int i = 1; i <= 4; ++i) move(id, {from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    up(id, to);
    frames(1);
  }
  // Presses o, carries what it gave to p and lets go.
  void pressAndCarry(const platform::DisplayObject& o, platform::Point to, int id = 1) {
    auto from = centre(o);
    down(id, from);
    frames(1);
    carry(id, from, to);
  }
  // The stage point of a point in a display object's space.
  static platform::Point stageAt(const platform::DisplayObject& o, platform::Point local) { return o.localToGlobal(local); }
  // Scrolls the current place so that x of its own space is in the middle of the screen.
  void centreOn(double x) {
    auto* s = game_->curStore();
    game_->moveFloors(game_->screenWidth / 2 - x - s->x());
    frames(1);
  }
  static bool eggGot(int egg) { return app::rewards::CaiDanController::getInstance()->isGot(egg); }
  static bool medalGot(int m) { return app::rewards::RewardsCollection::getInstance()->hasGot(m); }
};
