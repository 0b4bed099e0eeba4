#pragma once
// The beach as the world builds it, with the requests that its fixtures bubble up recorded on
// the outdoor floor before the world view answers them.
#include <string>
#include <vector>

#include "app/ExEvent.h"
#include "world/WorldTest.h"

class BeachTest : public WorldTest {
 protected:
  struct Request {
    std::string type, store;
    std::shared_ptr<engine::Person> person;
  };

  void SetUp() override {
    WorldTest::SetUp();
    makeStage(1920, 1080);
    startWorld();
    for (const char* type : {"EnterStore", "PersonInDoor"})
      game_->floor()->addEventListener(type, platform::EventListener::fn(game_.get(), [this](platform::Event& e) {
        auto* ex = dynamic_cast<app::ExEvent*>(&e);
        Request r{e.type(), ex && ex->_data ? ex->_data->text("store") : "", nullptr};
        if (ex && ex->_data) r.person = ex->_data->object<engine::Person>("person");
        requests.push_back(r);
      }));
  }

  template <class T = platform::DisplayObject>
  T* fixture(const std::string& name) const {
    auto* f = dynamic_cast<T*>(game_->floor()->container->getChildByName(name));
    EXPECT_TRUE(f) << name;
    return f;
  }
  // A stage point of a fixture, from a point in its own coordinates.
  std::string on(const platform::DisplayObject& f, platform::Point local) const { return at(f.localToGlobal(local)); }
  // A character lying on the bare beach, out of the tray.
  std::shared_ptr<engine::Person> loose(int id) {
    auto p = person(id);
    if (p->parent()) p->parent()->removeChild(p.get());
    return p;
  }

  std::vector<Request> requests;
};
