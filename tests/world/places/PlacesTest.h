#pragma once
// The world view with the places: requests sent as the doors and the back button would send
// them, and the ad and overlay calls recorded.
#include <string>
#include <vector>

#include "app/ExEvent.h"
#include "app/Subsystems.h"
#include "engine/base/Store.h"
#include "world/WorldTest.h"

class RecordedServices : public app::OnlineServices {
 public:
  void showInter() override { calls.push_back("inter"); }
  void showBack(bool hide) override { calls.push_back(hide ? "hideBack" : "showBack"); }
  std::vector<std::string> calls;
};

class PlacesTest : public WorldTest {
 protected:
  engine::GameApp* startPlaces() {
    services_ = std::make_shared<RecordedServices>();
    app::Subsystems::setOnline(services_);
    return startWorld();
  }
  // A bubbling request from the outdoor floor, as a door sends it.
  void request(const std::string& type, platform::Value data = platform::Value::object(),
               std::shared_ptr<engine::Person> person = nullptr, platform::DisplayObject* from = nullptr) {
    auto p = app::makePayload(std::move(data));
    if (person) p->setObject("person", person);
    app::ExEvent e(type, p, true);
    (from ? from : game_->floor())->dispatchEvent(e);
  }
  void enter(const std::string& id, bool wait = true) {
    request("EnterStore", {{"store", id}});
    if (wait) waitMs(FULL_FADE_MS);
  }
  void leave() {
    game_->back2Hall();
    waitMs(FULL_FADE_MS);
  }
  engine::base::Store* store() const { return dynamic_cast<engine::base::Store*>(game_->curStore()); }
  platform::DisplayObjectContainer& inside() const { return *game_->curStore()->container; }
  std::shared_ptr<engine::Person> putIn(platform::DisplayObjectContainer& c, int id, platform::Point at) {
    auto p = person(id);
    p->setX(at.x), p->setY(at.y);
    c.addChild(p);
    return p;
  }
  bool inTray(int id) const { return person(id)->parent() == tray()->personList(); }
  // Scrolls the place as a pan would, so that a point of `o` stands mid-screen (or as near as
  // the place's ends allow), and returns where a finger now presses it.
  platform::Point scrollToShow(const platform::DisplayObject& o, platform::Point local = {}) {
    game_->moveFloors(stage_->stageWidth() / 2.0 - o.localToGlobal(local).x);
    frames(1);
    platform::Point p = o.localToGlobal(local);
    EXPECT_TRUE(p.x >= 0 && p.x <= stage_->stageWidth() && p.y >= 0 && p.y <= stage_->stageHeight())
        << "still off screen at " << at(p);
    return p;
  }

  // To black, the pause, back, and a frame to spare.
  static constexpr double FULL_FADE_MS = 1400;
  std::shared_ptr<RecordedServices> services_;
};
