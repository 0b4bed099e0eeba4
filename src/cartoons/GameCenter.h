#pragma once
// The more-games page: a rotating cover of featured apps with a download button, a two-column
// list of app tiles and a rate button; every link opens outside the app.
#include <memory>
#include <string>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace cartoons {

class SlideCtrller;

class GameCenter : public platform::EventDispatcher {
 public:
  static constexpr int STEP_WAIT = 1;
  static constexpr int STEP_FADE_OUT = 2;
  static constexpr int STEP_FADE_IN = 3;
  static constexpr double WAIT_MS = 5000;
  static std::shared_ptr<GameCenter> getInstance();
  ~GameCenter() override;
  std::string qualifiedName() const override { return "controller::GameCenter"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view);
  void show();
  void hide();
  int currentCover() const { return current_; }
  int step() const { return step_; }
  double waitLeft() const { return wait_; }
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }
  SlideCtrller* scroller() const { return slide_.get(); }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onTick(app::Payload& data);
  void openCover(platform::Event&);
  void layout();
  void onResize(app::Payload&);
  void onClose(platform::Event&);
  std::string coverLink() const;
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::shared_ptr<SlideCtrller> slide_;
  platform::Value covers_ = platform::Value::array();
  platform::Value apps_ = platform::Value::array();
  int current_ = 0;
  int step_ = STEP_WAIT;
  double wait_ = WAIT_MS;
  bool ticking_ = false;
};

}  // namespace cartoons
