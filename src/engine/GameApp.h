#pragma once
// The world view and the one play activity. It owns the layers that show the outdoor floor,
// the current place and the character tray; its drag road carries every finger's drag from
// the touch to the drop (characters offered to the tray first); it pans the scene under a
// finger, by fling and by itself near the screen's edges while something is dragged, lifts
// the scene while the tray is open, and answers the requests that content bubbles up.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IWorldActivity.h"
#include "engine/dragroad/DragRoad.h"
#include "engine/gameapp/PanFling.h"
#include "engine/gameapp/SceneLift.h"
#include "engine/gameapp/StoreInfo.h"
#include "engine/PersonPanel.h"
#include "engine/vo/FloorVo.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Single.h"
#include "platform/timeline/ClassRegistry.h"

namespace engine {

namespace base {
class BaseFloor;
class DarkLayer;
class Store;
}  // namespace base

class GameApp : public app::IWorldActivity {
 public:
  static constexpr const char* CLASS_NAME = "GameApp";
  static constexpr const char* OUTDOOR_FLOOR = "ui::Tambrila";
  static constexpr const char* OUTDOOR_DARK = "ui::TambrilaDark";
  static constexpr const char* SMOKE = "BombSmoke";
  static constexpr double OUTDOOR_WIDTH = 19500;
  static constexpr double TRAY_X = 1175;
  static constexpr double SMOKE_SCALE = 0.65;
  // The fade between scenes: to black, a pause at black, back.
  static constexpr double FADE_OUT_S = 0.5;
  static constexpr double FADE_HOLD_S = 0.3;
  static constexpr double FADE_IN_S = 0.5;
  // Where the pirate ship lies on the outdoor floor.
  static constexpr double BOAT_X = 17036;
  static constexpr int STAGE_PERSON = 12;
  static constexpr int PLACE_COUNT = 5;

  static std::shared_ptr<GameApp> getInstance();

  void constructed() override;
  // The clean-up hook of the return to the title; the world lives for the run.
  void destroy() {}
  void onStart(const app::PayloadPtr& bundle = nullptr) override;
  void onTick(app::Payload& tick) override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  // Ends every drag as if each finger had been lifted.
  void releaseAllDrag();
  // Scrolls the current scene by d (clamped to its bounds).
  void moveFloors(double d);
  // The back button's request: the way outdoors from a place.
  void back2Hall() override;
  // Fades to black, changes scene at full black (s "" is the outdoors) and fades back.
  void startTransition(const std::string& s);

  // Layers, bottom to top.
  std::shared_ptr<platform::Sprite> view, storeLayer, dragLayer, viewDarkLayer, storeDarkLayer, effectLayer, darkLayer;

  // The visible width in world units.
  double screenWidth = 1920;
  double minX = 0, maxX = 0;
  double dragAutoSpeed = 0;
  // The drags in progress, at most one per finger and one per thing.
  const std::vector<vo::TouchedPointItemPtr>& dragedArr() const;

  // The places by id, their scroll widths and entry positions, and their views once made.
  std::vector<gameapp::StoreInfo> storeInfos;
  gameapp::StoreInfo* storeInfo(const std::string& id);
  // The current place's id (consulted only while a place is current).
  std::string storeName;
  std::vector<std::shared_ptr<Person>> personInDoors;
  bool isEnterStoreStarted = false;
  bool isShowUnlock = false;
  std::vector<std::string> enteredStores;
  // Where the characters were in each scene ("" outdoors) when it was last left.
  std::map<std::string, PanelInfoPtr> personInfos;

  base::BaseFloor* floor() const;
  base::DarkLayer* outdoorDark() const { return tambrilaDark_.get(); }
  // The current place's view, or null outdoors.
  base::BaseFloor* curStore() const { return curStore_.get(); }
  base::DarkLayer* curStoreDark() const { return curStoreDark_.get(); }
  PersonPanel* tray() const { return tray_.get(); }
  vo::FloorVo& floorVo() { return floorVo_; }
  const gameapp::PanFling& pan() const { return pan_; }
  const gameapp::SceneLift& lift() const { return lift_; }
  bool idleCheckRunning() const { return idleCheck_; }
  bool isSetUp() const { return setUp_; }
  // Milliseconds of ticks received while started (tests).
  double tickedMs() const { return tickedMs_; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onAddedToStage(platform::Event& e);
  void onRemovedFromStage(platform::Event& e);
  void setUp();
  void layout(app::Payload&);
  void doLayout();
  void drawFade();
  void updateTicking();
  void onFrameTick(app::Payload& tick);

  DragRoad::Hooks roadHooks();

  void onPanDown(platform::Event& e);
  void onPanMove(platform::Event& e);
  void onPanUp(platform::Event& e);
  void listenPanStage(bool on);

  void onPanelMove(platform::Event& e);
  void onShowSmoke(platform::Event& e);
  void onBalloonBombed(platform::Event& e);
  void onShowEgg(platform::Event& e);
  void onWangYuanJing(platform::Event& e);
  void onPlayAnimation(platform::Event& e);
  void onLamp(platform::Event& e) { (void)e; }
  void onEnterStore(platform::Event& e);
  void onPersonInDoor(platform::Event& e);
  void onShowUnlock(platform::Event& e);
  void darkPoint(const std::string& s);
  void leaveStore();
  void enterStore(gameapp::StoreInfo& info);
  void arrive(gameapp::StoreInfo& info, const PanelInfoPtr& record);
  void endFade();
  void countPlace();

  // The floor that resolves hovers and drops now (the current place, or outdoors the floor).
  base::BaseFloor* scene() const;
  static int touchIdOf(const platform::Event& e);

  bool setUp_ = false;
  bool panListening_ = false;
  bool ticking_ = false;
  bool idleCheck_ = false;
  std::unique_ptr<DragRoad> road_;
  platform::Stage* panStage_ = nullptr;
  gameapp::PanFling pan_;
  gameapp::SceneLift lift_;
  vo::FloorVo floorVo_;
  std::shared_ptr<base::BaseFloor> tambrila_;
  std::shared_ptr<base::DarkLayer> tambrilaDark_;
  std::shared_ptr<PersonPanel> tray_;
  // The current place (none while outdoors).
  std::shared_ptr<base::BaseFloor> curStore_;
  double curStoreWidth_ = 0;
  std::shared_ptr<base::DarkLayer> curStoreDark_;
  double tickedMs_ = 0;
  // A fade back that has not ended yet (a new transition can cut it short).
  bool fadingBack_ = false;
  // The view through the ship's telescope, made on its first request and kept on top.
  std::shared_ptr<platform::DisplayObject> telescope_;

 public:
  platform::DisplayObject* telescope() const { return telescope_.get(); }
};

}  // namespace engine
