/*
 * Binds links to the buttons of a scrolling page and fits the page to the screen. init takes the
 * view, pairs each configured key with the button of the same name, makes the scroller and lays
 * everything out; later screen changes come back through onResize to layout. show and hide just
 * switch visibility, so the links and the scroller last from one opening to the next.
 */
#include "cartoons/ParentCenter.h"

#include "app/GameData.h"
#include "app/Log.h"
#include "app/MouseTouch.h"
#include "app/ScreenSolution.h"
#include "cartoons/ExternalResManager.h"
#include "cartoons/SlideCtrller.h"
#include "cartoons/ViewParts.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Single.h"
#include "platform/web/LinkOpener.h"

namespace cartoons {

using platform::EventListener;
using platform::MouseEvent;

std::shared_ptr<ParentCenter> ParentCenter::getInstance() {
  return platform::Single<ParentCenter>::get();
}

void ParentCenter::init(const std::shared_ptr<platform::DisplayObjectContainer>& view) {
  if (!view) return;
  view_ = view;
  view_->setVisible(false);
  parentMessage_ = ExternalResManager::getInstance()->getParentMessageConfig();
  auto* content = part(view_.get(), "content");
  auto* contentView = part(content, "contentView");
  showFrame(contentView, app::GameData::lang);
  if (parentMessage_.is_object())
    for (auto& [key, url] : parentMessage_.items()) {
      auto* b = part(contentView, key);
      // A key without a matching button, or with a value that is not text, is logged and skipped;
      // the remaining links are still bound.
      if (!b || !url.is_string()) {
        app::log(this, "no button for", key);
        continue;
      }
      // Captured by value, so the click handler does not depend on the loop's reference to the
      // configuration.
      const std::string link = url.get<std::string>();
      app::MouseTouch::addEventListener(*b, MouseEvent::CLICK,
                                        EventListener::fn(this, [link](platform::Event&) { platform::openLink(link); }));
    }
  if (auto* b = part(view_.get(), "btnBack"))
    app::MouseTouch::addEventListener(*b, MouseEvent::CLICK, EventListener(this, &ParentCenter::onBack));
  if (content) slide_ = SlideCtrller::make(content, "y", 0, 0, 0, content);
  // Runs after the scroller is made, because layout also sets its lower limit.
  layout();
  app::ScreenSolution::getInstance()->addListener(&ParentCenter::onResize, this);
}

void ParentCenter::show() {
  if (!view_) {
    app::log(this, "no parents' page view");
    return;
  }
  view_->setVisible(true);
  // Each opening resets the scroller, so an earlier scroll is not carried over.
  if (slide_) slide_->reset();
}

void ParentCenter::hide() {
  if (view_) view_->setVisible(false);
}

void ParentCenter::onBack(platform::Event&) { hide(); }

void ParentCenter::onResize(app::Payload&) { layout(); }

void ParentCenter::layout() {
  if (!view_) return;
  auto ss = app::ScreenSolution::getInstance();
  const double scale = ss->curW / 1920;
  if (auto* bg = part(view_.get(), "bg")) {
    bg->setScaleX(ss->scaleX);
    bg->setScaleY(ss->scaleY);
  }
  if (auto* c = part(view_.get(), "content")) c->setScale(scale);
  if (auto* b = part(view_.get(), "btnBack")) {
    b->setScale(ss->scale);
    b->setX(119 * ss->scaleX);
    b->setY(113 * ss->scaleY);
  }
  view_->setY(ss->yPlaceHolder);
  // The lowest y the content may scroll to, where the page's end meets the bottom of the screen. A
  // height of 3000 with curH 1080 and yPlaceHolder 40 gives -1960. It must follow the scaling
  // above, since the view's height depends on it.
  if (slide_) slide_->minVal = -view_->height() + ss->curH - ss->yPlaceHolder;
}

}  // namespace cartoons
