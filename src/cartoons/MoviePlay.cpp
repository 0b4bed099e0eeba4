/*
 * Runs the film screen: it starts a film by number, follows it with the next one when it ends, and
 * hands control back to the list. init wires up the view and takes the film list, layout fits both
 * to the stage, and show attaches the screen and starts a film. Opening the screen, tapping a
 * thumbnail and reaching a film's end all meet in play, which checks the number and sets index_.
 * Film numbers passed between methods start at 1, while index_ starts at 0. Without a view, init
 * stops early and layout and show return at once, so the event handlers can use player_ and
 * thumbs_ unchecked.
 */
#include "cartoons/MoviePlay.h"

#include <stdexcept>

#include "app/GameData.h"
#include "app/Log.h"
#include "app/sound/SoundCtrller.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviesController.h"
#include "cartoons/ThumbEvent.h"
#include "cartoons/ThumbsList.h"
#include "cartoons/VPlayerAndroid.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Stage.h"

namespace cartoons {

using platform::EventListener;

namespace {
// Set while an instance exists; the constructor tests it and the destructor clears it, so a new
// one can be built after the old one is gone.
bool& alive() {
  static bool a = false;
  return a;
}
}  // namespace

MoviePlay::MoviePlay() {
  if (alive()) throw std::logic_error("singleton. use getInstance() instead");
  alive() = true;
}

MoviePlay::~MoviePlay() {
  listenApp(false);
  alive() = false;
}

std::shared_ptr<MoviePlay> MoviePlay::getInstance() { return platform::Single<MoviePlay>::get(); }

// The stage holds listeners that point at this object, so they have to go along with the player.
void MoviePlay::retire() {
  if (player_) player_->destroy();
  listenApp(false);
}

void MoviePlay::init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
                     const std::shared_ptr<platform::DisplayObjectContainer>& container) {
  view_ = view;
  container_ = container;
  key_ = movieLangKey();
  index_ = 0;
  if (!view_) {
    app::log(this, "no player screen view");
    return;
  }
  mask_ = platform::make<platform::Shape>();
  mask_->mouseEnabled = false;  // a mask is no button: presses go to what lies below
  view_->addChild(mask_);
  // Wherever the mask has no fill, the background is cut away; layout draws the shape.
  if (auto* bg = part(view_.get(), "bg")) bg->setMask(mask_);
  if (auto* b = part(view_.get(), "btnBack")) b->addEventListener(platform::MouseEvent::CLICK, EventListener(this, &MoviePlay::onBack));
  player_ = VPlayerAndroid::make(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shared(part(view_.get(), "vplayer"))));
  player_->addEventListener(VPlayer::BAR_HIDE, EventListener(this, &MoviePlay::onBarHide));
  player_->addEventListener(VPlayer::BAR_SHOW, EventListener(this, &MoviePlay::onBarShow));
  player_->addEventListener(VPlayer::FULL_SCREEN, EventListener(this, &MoviePlay::onFull));
  player_->addEventListener(VPlayer::NORMAL_SCREEN, EventListener(this, &MoviePlay::onNormal));
  player_->addEventListener(VPlayer::PLAY_COMPLETE, EventListener(this, &MoviePlay::onComplete));
  thumbs_ = platform::make<ThumbsList>(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shared(part(view_.get(), "movieList"))));
  thumbs_->start();
  thumbs_->addEventListener(ThumbEvent::THUMB_CLICKED, EventListener(this, &MoviePlay::onThumb));
  // The controller stores its film list before its views start loading, so the list is already set
  // when init runs from there.
  movies_ = MoviesController::getInstance()->getMoviesConfig();
}

// Works in the units of a 1920 by 1080 design scaled by width. A stage of 1024 by 768 has a ratio
// of 1.33 and counts as pad; 1920 by 1080 has 1.78 and does not.
void MoviePlay::layout(double w, double h) {
  if (!view_) return;
  pad_ = w / h < 1.4;
  const double scale = w / 1920;
  if (auto* bg = part(view_.get(), "bg")) {
    bg->setScale(scale);
    // Centres the scaled picture, so on a wide stage it runs over the top and bottom equally: 2400
    // by 1080 gives scale 1.25 and y = (1080 - 1350) / 2 = -135.
    bg->setY((h - 1080 * scale) / 2);
  }
  if (auto* b = part(view_.get(), "btnBack")) {
    b->setScale(scale);
    b->setPosition(98 * scale, 98 * scale);
  }
  thumbs_->layout(w, h, scale, pad_);
  auto& pv = player_->view();
  double ps = scale;
  if (pv) {
    if (pad_) {
      // On a pad the player is sized by the height left after 350 design units, not by width. At
      // 1024 by 768 that is (768 - 186.7) / 820, about 0.71.
      ps = (h - 350 * scale) / 820;
      pv->setX((w - 1370 * ps) / 2);
      pv->setY(25 * ps);
    } else {
      pv->setX(52 * scale);
      pv->setY((h - 1080 * scale) / 2 + 201 * scale);
    }
    pv->setScale(ps);
  }
  player_->layout(ps);
  // The background shows everywhere but over the film, where the video surface lies behind.
  const double px = pv ? pv->x() : 0, py = pv ? pv->y() : 0;
  // The film's rectangle on the stage. At 1920 by 1080 the player sits at 52, 201 with scale 1,
  // which gives L 96, T 251, R 1376 and B 971.
  const double L = px + 44 * ps, T = py + 50 * ps, R = L + 1280 * ps, B = T + 720 * ps;
  auto& g = mask_->graphics;
  g.clear();
  g.beginFill(0x000000);
  // Four rectangles frame the film and leave its area unfilled: the full-height left strip, the
  // top, the right and the bottom. The right one is h high although it starts at T, so it runs
  // past the lower edge.
  g.drawRect(0, 0, L, h);
  g.drawRect(L, 0, w - L, T);
  g.drawRect(R, T, w - R, h);
  g.drawRect(L, B, R - L, h - B);
  g.endFill();
}

void MoviePlay::show(int n) {
  if (!view_) return;
  app::sound::SoundCtrller::getInstance()->videoMute(true);
  listenApp(true);
  if (auto c = container_.lock()) c->addChild(view_);
  play(n);
}

// Takes a number from 1 to the film count; any other is logged and leaves the current film and
// index_ as they were.
void MoviePlay::play(int n) {
  if (n < 1 || size_t(n) > movies_.size()) {
    app::log(this, "no film", n);
    return;
  }
  index_ = n - 1;
  const auto& film = movies_[size_t(index_)];
  // Stays empty when the film has no entry for the language key or its movie value is not text, so
  // a malformed configuration does not throw here.
  std::string url;
  if (film.is_object() && film.contains(key_) && film[key_].is_object() && film[key_].contains("movie") &&
      film[key_]["movie"].is_string())
    url = film[key_]["movie"].get<std::string>();
  player_->playVideo(url);
  thumbs_->setPlayed(n);
}

void MoviePlay::onComplete(platform::Event&) {
  // index_ + 2 is the next film's number counted from 1. With three films, index_ 0 leads to
  // play(2), and at index_ 2 the test 3 < 3 fails and playback ends.
  if (size_t(index_ + 1) < movies_.size()) play(index_ + 2);
}

void MoviePlay::onThumb(platform::Event& e) {
  if (auto* t = dynamic_cast<ThumbEvent*>(&e)) play(t->thumbId);
}

void MoviePlay::onBarShow(platform::Event&) {
  // pad_ comes from the last layout; on wider stages the back button stays put when the bar comes
  // and goes.
  if (pad_)
    if (auto* b = part(view_.get(), "btnBack")) b->setVisible(true);
}

void MoviePlay::onBarHide(platform::Event&) {
  if (pad_)
    if (auto* b = part(view_.get(), "btnBack")) b->setVisible(false);
}

void MoviePlay::onFull(platform::Event&) {
  thumbs_->hide();
  // The background goes too, since its hole is cut for the player's normal size.
  if (auto* bg = part(view_.get(), "bg")) bg->setVisible(false);
}

void MoviePlay::onNormal(platform::Event&) {
  thumbs_->show();
  if (auto* bg = part(view_.get(), "bg")) bg->setVisible(true);
}

void MoviePlay::onActivate(platform::Event&) { player_->onActive(true); }
void MoviePlay::onDeactivate(platform::Event&) { player_->onActive(false); }

// Adds or removes both stage listeners as a pair. listening_ makes repeated calls harmless to the
// pairing, so show can run twice and retire can follow onBack without doubling or missing a
// listener. With no stage the state is left unchanged.
void MoviePlay::listenApp(bool on) {
  auto* st = app::GameData::stage;
  if (!st || on == listening_) return;
  listening_ = on;
  if (on) {
    st->addEventListener(platform::Event::ACTIVATE, EventListener(this, &MoviePlay::onActivate));
    st->addEventListener(platform::Event::DEACTIVATE, EventListener(this, &MoviePlay::onDeactivate));
  } else {
    st->removeEventListener(platform::Event::ACTIVATE, EventListener(this, &MoviePlay::onActivate));
    st->removeEventListener(platform::Event::DEACTIVATE, EventListener(this, &MoviePlay::onDeactivate));
  }
}

void MoviePlay::onBack(platform::Event&) {
  player_->destroy();
  app::sound::SoundCtrller::getInstance()->videoMute(false);
  if (view_->parent()) view_->parent()->removeChild(view_.get());
  listenApp(false);
  MovieList::getInstance()->show();
}

}  // namespace cartoons
