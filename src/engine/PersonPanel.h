#pragma once
// The tray at the bottom of the world view. It makes the thirteen characters once and owns
// them for the run; a button opens and closes it; a finger scrolls its row sideways or pulls a
// character up out of it into a drag; a character let go low over the open tray goes back into
// the row, and the row closes its gaps with short sliding shifts. It also records and restores
// where every character is when the player moves between scenes.
#include <memory>
#include <optional>
#include <vector>

#include "app/Payload.h"
#include "engine/HolderVo.h"
#include "engine/Person.h"
#include "engine/vo/TouchedPointItem.h"
#include "platform/core/Single.h"
#include "platform/timeline/MovieClip.h"

namespace engine {

// Where the characters were when a snapshot was taken.
struct PanelInfo {
  struct Cur {
    std::shared_ptr<Person> view;
    double x = 0, y = 0;
  };
  struct Other {
    std::shared_ptr<Person> view;
    bool visible = true;
    int status = Person::NORMAL;
    std::shared_ptr<platform::DisplayObject> holder;  // the placeholder left in the scene
    bool isFloat = false;
  };
  std::vector<Cur> cur;
  std::vector<Other> others;
};
using PanelInfoPtr = std::shared_ptr<PanelInfo>;

class PersonPanel : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::PersonPanel";
  static constexpr const char* PANEL_MOVE = "PersonPanelMove";
  // The key of the payload of "PersonPanelMove": -1 opening, 1 closing.
  static constexpr const char* MOVE_KEY = "value";
  static constexpr int COUNT = 13;
  static constexpr double HIDE_Y = 1200;
  static constexpr double SHOW_Y = 1087;
  static constexpr double ROW_Y = 352;
  static constexpr double PUT_BACK_MIN_Y = 296;
  static constexpr double PULL_DISTANCE = 30;
  static constexpr double MARGIN = 20;
  static constexpr double OVERSCROLL = 0.3;
  static constexpr double IDLE_MS = 10000;
  static constexpr int START_ROW[10] = {2, 3, 5, 7, 11, 9, 10, 8, 12, 13};

  static std::shared_ptr<PersonPanel> getInstance();
  static bool hasInstance();

  void constructed() override;

  std::shared_ptr<Person> getPerson(int id) const;
  // Puts a dropped character back into the row; false when the tray refuses it.
  bool handlePerson(const std::shared_ptr<Person>& person, bool force = false);
  void addPerson(const std::shared_ptr<Person>& person) { handlePerson(person, true); }
  // Characters that no fixture has taken (they have no parent) join the end of the row.
  void adoptStrays();
  void closePanel();
  bool isOpen() const;
  bool isIdle() const;
  PanelInfoPtr saveInfo();
  void initWithInfo(const PanelInfoPtr& info, const std::vector<int>& extra = {});

  // State, for the world view and tests.
  platform::MovieClip* btn() const { return btn_.get(); }
  platform::MovieClip* personList() const { return list_.get(); }
  const std::vector<HolderVo>& persons() const { return persons_; }
  double personWidths() const { return personWidths_; }
  double screenWidth() const { return screenWidth_; }
  bool hasPendingShifts() const { return !movedArr_.empty(); }
  size_t records() const { return touchedArr_.size(); }
  bool sliding() const { return slideItem_ != nullptr; }
  double lastActive() const { return lastActive_; }
  // The row's edges by the slots' targets.
  double leftEdge() const;
  double rightEdge() const;

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  struct Shift {
    std::shared_ptr<Person> person;
    double dx = 0;
  };
  void onAddedToStage(platform::Event& e);
  void onRemovedFromStage(platform::Event& e);
  void layoutNextFrame();
  void onLayoutFrame(platform::Event& e);
  void layout();
  void onDown(platform::Event& e);
  void onStageMove(platform::Event& e);
  void onStageUp(platform::Event& e);
  void onBtnTap(platform::Event& e);
  void open();
  void listenStage(bool on);
  void scrollRow(double dx);
  void settle();
  void shift(const std::shared_ptr<Person>& p, double dx);
  void centreByShifts();
  void takeOut(const std::shared_ptr<Person>& p);
  void onTick(app::Payload& tick);
  void updateTicking();
  int slotOf(const Person* p) const;
  platform::Point toTray(const platform::Event& e) const;
  void dropShiftsOf(const Person* p);
  static double now();

  std::shared_ptr<platform::MovieClip> btn_;
  std::shared_ptr<platform::MovieClip> list_;
  std::vector<std::shared_ptr<Person>> personRefs_;
  std::vector<HolderVo> persons_;
  double personWidths_ = 0;
  double screenWidth_ = 1920;
  std::vector<Shift> movedArr_;
  std::vector<vo::TouchedPointItemPtr> touchedArr_;
  vo::TouchedPointItemPtr slideItem_;
  double lastActive_ = 0;
  bool setUp_ = false;
  bool stageListening_ = false;
  platform::Stage* listenedStage_ = nullptr;
  bool ticking_ = false;
  bool layoutPending_ = false;
};

}  // namespace engine
