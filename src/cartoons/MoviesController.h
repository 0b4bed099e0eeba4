#pragma once
// The cartoon feature: loads its views file, opens the list above the hidden game (sound muted,
// stage turned to landscape), closes it again, and announces a new film once per device.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"

namespace cartoons {

class ResFile;

class MoviesController : public platform::EventDispatcher {
 public:
  static constexpr const char* SAVE_FILE = "zuvi_movie_hint";
  static constexpr const char* LOG_EVENT = "点击动画片按钮";
  // Throws std::logic_error("singleton. use getInstance() instead") for a second one.
  MoviesController();
  ~MoviesController() override;
  static std::shared_ptr<MoviesController> getInstance();
  std::string qualifiedName() const override { return "controller::MoviesController"; }

  // Films that are not an array and settings that are not an object are replaced by empty ones.
  void load(const std::string& asset, const std::shared_ptr<platform::DisplayObjectContainer>& container,
            const platform::Value& movieConfig, const platform::Value& movieSetting);
  void show();
  void hide();
  void playVideo(int n);
  const platform::Value& getMovieSetting() const { return setting_; }
  const platform::Value& getMoviesConfig() const { return movies_; }
  void bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button);
  void unbindVideoBtn();
  void showNewVideoMessage();
  // Withdraws a request still waiting for the views; it does not close a hint already shown.
  void stopShowNewVideo() { allowHint_ = false; }

  bool ready() const { return ready_; }
  bool switchedOn() const { return on_; }
  bool isOpen() const { return open_; }
  const std::string& lastAnnounced() const { return lastId_; }
  const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onViewsLoaded(platform::Event& e);
  void onViewsFailed(platform::Event& e);
  void onButton(platform::Event& e);
  void hintRule();
  void saveNewVideo();
  std::shared_ptr<platform::DisplayObjectContainer> container_;
  platform::Value movies_ = platform::Value::array();
  platform::Value setting_ = platform::Value::object();
  std::shared_ptr<ResFile> res_;
  bool ready_ = false;
  bool on_ = false;
  bool open_ = false;
  bool allowHint_ = false;
  std::string newestId_, lastId_;
  std::vector<std::pair<std::weak_ptr<platform::DisplayObject>, bool>> remembered_;
  std::string orientation_;
  std::shared_ptr<platform::DisplayObject> button_;
};

}  // namespace cartoons
