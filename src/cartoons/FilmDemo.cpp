/*
 * Everything is built in onAdded, the first time the object has a stage: the view is created and
 * fitted, then the player is made on it and given the film. After that, resize events lead back to
 * fit, which scales the view and passes the same scale to the player.
 */
#include "cartoons/FilmDemo.h"

#include "app/GameData.h"
#include "cartoons/CtrlBar.h"
#include "cartoons/VPlayerAndroid.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/media/FilmStream.h"
#include "platform/timeline/ClassRegistry.h"

namespace cartoons {

FilmDemo::~FilmDemo() {
  // The player is destroyed explicitly, since the delayed full-screen call holds a weak pointer
  // and copes with its absence.
  if (player_) player_->destroy();
  if (stage()) stage()->removeEventListener(platform::Event::RESIZE, platform::EventListener(this, &FilmDemo::onResize));
}

void FilmDemo::constructed() {
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::EventListener(this, &FilmDemo::onAdded));
}

void FilmDemo::onResize(platform::Event&) { fit(); }

void FilmDemo::fit() {
  // The player view is 1368 by 820 units, fitted to the stage; full screen lays itself out.
  if (!view_ || !stage() || (player_ && player_->bar() && player_->bar()->fullScreen())) return;
  // The smaller ratio keeps the whole view visible. A 1920 by 1080 stage gives min(1.404, 1.317) =
  // 1.317, so the view is about 1802 wide and x is about 59, with y at 0.
  const double s = std::min(stage()->stageWidth() / 1368.0, stage()->stageHeight() / 820.0);
  view_->setScale(s);
  view_->setX((stage()->stageWidth() - 1368 * s) / 2);
  view_->setY((stage()->stageHeight() - 820 * s) / 2);
  if (player_) player_->layout(s);
}

void FilmDemo::onAdded(platform::Event&) {
  // Being added again must not build a second player. If the art was missing, player_ is still
  // null and a later add tries again.
  if (player_ || !stage()) return;
  app::GameData::stage = stage();
  auto view = platform::ClassRegistry::instance().create("PlayerView");
  if (!view) {
    platform::trace("[FilmDemo] no PlayerView art");
    return;
  }
  view_ = view;
  addChild(view);
  fit();
  stage()->addEventListener(platform::Event::RESIZE, platform::EventListener(this, &FilmDemo::onResize));
  player_ = VPlayerAndroid::make(view);
  auto& settings = platform::Settings::instance();
  const std::string url = settings.getString("filmDemoUrl");
  if (!url.empty() && url[0] == '/') platform::FilmStream::trustLocalFile(url);
  player_->playVideo(url);
  // The fit call above ran before the player existed, so the player gets its scale here.
  player_->layout(view->scaleX());
  // Full screen once the window has its size (it lays out for the stage of that moment).
  if (settings.getBool("filmDemoFullScreen"))
    platform::setTimeout(500, [w = std::weak_ptr<VPlayerAndroid>(player_)] {
      if (auto p = w.lock()) p->bar()->toggleFullScreen();
    });
}

}  // namespace cartoons
