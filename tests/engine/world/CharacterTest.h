#pragma once
// The engine's test set-up plus the characters, the tray and the wearables, and a recorder of
// the drag requests that bubble up to the world (where the world view would take them).
#include <memory>
#include <vector>

#include "app/GameData.h"
#include "engine/CharacterClasses.h"
#include "engine/EngineTest.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "engine/events/DragEvent.h"

class CharacterTest : public EngineTest {
 public:
  struct Drop {
    engine::vo::TouchedPointItemPtr item;
    engine::IDropHandler* last;
  };

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::registerCharacterClasses(platform::ClassRegistry::instance());
    world_->addEventListener(engine::events::DragEvent::DRAG_DROP,
                             platform::EventListener::fn(nullptr, [this](platform::Event& e) {
                               if (auto* d = dynamic_cast<engine::events::DragEvent*>(&e))
                                 drops.push_back({d->touchedPointItem, d->lastHandler()});
                             }));
    world_->addEventListener(engine::events::DragEvent::DRAG_START,
                             platform::EventListener::fn(nullptr, [this](platform::Event& e) {
                               if (auto* d = dynamic_cast<engine::events::DragEvent*>(&e))
                                 starts.push_back(d->touchedPointItem);
                             }));
  }
  void TearDown() override {
    drops.clear();
    starts.clear();
    EngineTest::TearDown();
  }

  // A character of that skin standing in the world at (x, y).
  std::shared_ptr<engine::Person> makePerson(int skin, double x = 600, double y = 700) {
    auto p = create<engine::Person>(engine::Person::CLASS_NAME);
    p->name = "person" + std::to_string(skin);
    p->setX(x), p->setY(y);
    world_->addChild(p);
    return p;
  }
  template <class T = engine::base::InteractiveObj>
  std::shared_ptr<T> thing(const std::string& cls, engine::Person& p, platform::Point at) {
    auto o = create<T>(cls);
    auto w = p.localToGlobal(at);
    auto local = world_->globalToLocal(w);
    o->setX(local.x), o->setY(local.y);
    world_->addChild(o);
    return o;
  }
  // Drops an object on the character as the floor would, once the character took it.
  static bool dropOn(engine::Person& p, const std::shared_ptr<platform::DisplayObject>& o) {
    engine::vo::TouchedPointItem item(o);
    if (p.findHandler(item) != &p) return false;
    p.handleDrop(item);
    return true;
  }

  std::vector<Drop> drops;
  std::vector<engine::vo::TouchedPointItemPtr> starts;
};
