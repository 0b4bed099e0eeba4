/*
 * Coordinates the cartoon screens and the state of the game beneath them. load stores the
 * configuration and starts the views file; when that arrives, onViewsLoaded sets up the list, the
 * player and the popup and raises ready_. show saves the container's children and the orientation
 * before changing them, and hide puts them back. The popup depends on two things that may come in
 * either order, the loaded views and a call to showNewVideoMessage, so both places run hintRule.
 * lastId_ mirrors the saved film id and decides whether a film still counts as new.
 */
#include "cartoons/MoviesController.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdmobController.h"
#include "ads/LogApp.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "app/sound/SoundCtrller.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/NewVideoHint.h"
#include "cartoons/ResFile.h"
#include "cartoons/StageOrientation.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"
#include "platform/services/SavedState.h"

namespace cartoons {

using platform::EventListener;
using platform::Value;

namespace {
bool& alive() {
  static bool a = false;
  return a;
}
// Turns an id into text so it can be compared with the saved one: the string "12" and the number
// 12 both become 12, and null becomes empty text.
std::string idText(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  return v.dump();
}
}  // namespace

MoviesController::MoviesController() {
  if (alive()) throw std::logic_error("singleton. use getInstance() instead");
  alive() = true;
}

MoviesController::~MoviesController() { alive() = false; }

std::shared_ptr<MoviesController> MoviesController::getInstance() {
  return platform::Single<MoviesController>::get();
}

// The button belongs to the game and can outlive this object, so its click listener must be taken
// off.
void MoviesController::retire() {
  if (res_) res_->close();
  unbindVideoBtn();
}

void MoviesController::load(const std::string& asset, const std::shared_ptr<platform::DisplayObjectContainer>& container,
                            const Value& movieConfig, const Value& movieSetting) {
  lastId_ = "";
  on_ = movieSetting.is_object() && movieSetting.value("status", Value("")) == "on";
  auto saved = platform::SavedState::open(SAVE_FILE);
  if (saved->has("video")) lastId_ = saved->getString("video");
  else saved->set("video", "");
  newestId_ = movieSetting.is_object() && movieSetting.contains("newVideo") ? idText(movieSetting["newVideo"]) : "";
  setting_ = movieSetting.is_object() ? movieSetting : Value::object();
  container_ = container;
  movies_ = movieConfig.is_array() ? movieConfig : Value::array();
  app::log(this, "load res", asset);
  // Made once and reused, so a second load does not register the two handlers again.
  if (!res_) {
    res_ = platform::make<ResFile>();
    res_->addEventListener(platform::Event::COMPLETE, EventListener(this, &MoviesController::onViewsLoaded));
    res_->addEventListener(platform::ErrorEvent::IO_ERROR, EventListener(this, &MoviesController::onViewsFailed));
  }
  // Comes last because the completion handler reads the container, the films and the switch set
  // above.
  res_->load(asset);
}

void MoviesController::onViewsFailed(platform::Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  app::log(this, err ? err->text : std::string("views file failed"));
}

void MoviesController::onViewsLoaded(platform::Event&) {
  // Holds its own reference to the root before unload, because the three views are still to be
  // taken from it.
  auto root = res_->root();
  res_->unload();
  app::log(this, "res loaded");
  if (!root || !container_) {
    app::log(this, "views file without its root or no container");
    return;
  }
  double w = 1920, h = 1080;
  if (auto* st = app::GameData::stage) {
    // The longer side counts as width whatever way the device is held, because show turns the
    // stage to landscape: 768 by 1024 is laid out as 1024 by 768.
    w = std::max(st->stageWidth(), st->stageHeight());
    h = std::min(st->stageWidth(), st->stageHeight());
  }
  auto view = [&](const char* name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shared(root->getChildByName(name)));
  };
  auto list = MovieList::getInstance();
  list->init(view("movieList"), container_);
  list->layout(w, h);
  auto play = MoviePlay::getInstance();
  play->init(view("moviesView"), container_);
  play->layout(w, h);
  auto hint = NewVideoHint::getInstance();
  hint->init(view("newMovieHint"), container_);
  hint->layout(w, h);
  // Raised after all three screens are set up, since show and showNewVideoMessage take it as leave
  // to use them.
  ready_ = true;
  // Catches up on a request that came before the views were ready, unless stopShowNewVideo has
  // withdrawn it.
  if (allowHint_) hintRule();
  if (button_) button_->setVisible(on_);
}

void MoviesController::show() {
  // Opening again while open would remember the list and the hidden game as hidden for good.
  if (!ready_ || !container_ || open_) return;
  ads::AdmobController::getInstance()->hideBanner();
  // Opening the list counts as having seen the newest film, so the popup will not announce it
  // later.
  saveNewVideo();
  app::sound::SoundCtrller::getInstance()->videoMute(true);
  // Read before the turn, so hide can go back to it. A stage that is already in another
  // orientation is not turned.
  orientation_ = StageOrientation::get();
  if (orientation_ == StageOrientation::DEFAULT || orientation_ == StageOrientation::UPSIDE_DOWN)
    StageOrientation::set(StageOrientation::ROTATED_RIGHT);
  // Each child's own visibility is kept, so one that was hidden before stays hidden after hide.
  // This must run before the list is shown, or views already added for it would be hidden as well.
  remembered_.clear();
  for (auto& c : container_->children()) {
    remembered_.emplace_back(c, c->visible());
    c->setVisible(false);
  }
  open_ = true;
  MovieList::getInstance()->show();
}

void MoviesController::hide() {
  // The references are weak, so a child destroyed in the meantime is skipped.
  for (auto& [w, was] : remembered_)
    if (auto c = w.lock()) c->setVisible(was);
  remembered_.clear();
  app::sound::SoundCtrller::getInstance()->videoMute(false);
  if (!orientation_.empty() && StageOrientation::get() != orientation_) StageOrientation::set(orientation_);
  open_ = false;
}

void MoviesController::playVideo(int n) {
  MovieList::getInstance()->hide();
  MoviePlay::getInstance()->show(n);
}

void MoviesController::showNewVideoMessage() {
  allowHint_ = true;
  if (ready_) hintRule();
}

void MoviesController::hintRule() {
  if (newestId_ == lastId_) return;
  // Saved before the popup appears, so another call finds the ids equal and shows nothing.
  saveNewVideo();
  NewVideoHint::getInstance()->show();
}

// Writes to storage just when the id has changed.
void MoviesController::saveNewVideo() {
  if (newestId_ == lastId_) return;
  lastId_ = newestId_;
  platform::SavedState::open(SAVE_FILE)->set("video", lastId_);
}

// Releases the earlier button first, so one button at a time is bound; passing null just unbinds.
// Before load the switch is off and the button is hidden, and onViewsLoaded sets its visibility
// again.
void MoviesController::bindVideoBtn(const std::shared_ptr<platform::DisplayObject>& button) {
  unbindVideoBtn();
  if (!button) return;
  button_ = button;
  button_->setVisible(on_);
  button_->addEventListener(platform::MouseEvent::CLICK, EventListener(this, &MoviesController::onButton));
}

void MoviesController::unbindVideoBtn() {
  if (button_) button_->removeEventListener(platform::MouseEvent::CLICK, EventListener(this, &MoviesController::onButton));
  button_.reset();
}

void MoviesController::onButton(platform::Event&) {
  ads::LogApp::getInstance()->logEvent(LOG_EVENT);
  show();
}

}  // namespace cartoons
