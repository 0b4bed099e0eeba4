/*
 * Takes a slot from creation to its picture and its tap. The status only moves forward: 0 for an
 * entry without a link, waiting after build(), asked once updateView() finds it in range. The
 * request goes out on that last step, so a slot sends it at most once, even when no picture comes
 * back.
 */
#include "ads/ui/IconItem.h"

#include "ads/CPManager.h"
#include "ads/ui/MoreIcon.h"
#include "app/Clips.h"
#include "app/GameData.h"
#include "platform/web/LinkOpener.h"

namespace ads::ui {

std::shared_ptr<IconItem> IconItem::create(const std::string& url, const std::string& link) {
  auto item = platform::make<IconItem>(url, link);
  item->build();
  return item;
}

IconItem::IconItem(std::string url, std::string link) : url_(std::move(url)), link_(std::move(link)) {
  mouseEnabled = false;
  mouseChildren = false;
}

void IconItem::build() {
  if (link_.empty()) return;
  status_ = STATUS_WAITING;
  if (!app::GameData::isIOS()) addChild(MoreIcon::create());
  indicator_ = app::makeArt(INDICATOR);
  if (indicator_) {
    indicator_->setScale(0.7);
    addChild(indicator_);
  }
}

// There is no upper bound: slots scrolled past above the screen ask too. With visible.y 0 and
// height 1080, y 1169 asks and y 1170 waits.
void IconItem::updateView(const platform::Rectangle& visible) {
  if (status_ != STATUS_WAITING || !(y() - 90 < visible.y + visible.height)) return;
  status_ = STATUS_ASKED;
  CPManager::getInstance()->loadIcon(url_, CPManager::PictureCallback(this, &IconItem::onPicture));
}

// The indicator goes before the null test, so a failed load does not leave it spinning.
void IconItem::onPicture(const std::shared_ptr<platform::BitmapData>& bmp) {
  if (indicator_) {
    indicator_->stop();
    removeChild(indicator_.get());
    indicator_.reset();
  }
  if (!bmp) return;
  picture_ = platform::make<platform::Bitmap>(bmp, true);
  picture_->setX(-bmp->width() / 2.0);
  picture_->setY(-bmp->height() / 2.0);
  // Beneath the badge, which is the first child.
  addChildAt(picture_, 0);
}

void IconItem::handleClick() {
  if (!link_.empty()) platform::openLink(link_);
}

}  // namespace ads::ui
