#pragma once
// The column of house-ad icons at the right edge of the title screen: it runs the screen's
// height below the banner band, shows itself once icons arrive, scrolls by drag with a half-speed pull past either
// end and a spring back at 1 unit per millisecond, and opens an icon on a short tap.
#include <memory>
#include <vector>

#include "ads/CPManager.h"
#include "app/Payload.h"
#include "platform/core/PointerEvent.h"
#include "platform/timeline/MovieClip.h"

namespace ads::ui {

class IconItem;

class CPView : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::CPView";
  static constexpr double TAP_MS = 500;
  static constexpr double TAP_DISTANCE = 100;
  static constexpr double HIT_HALF = 70;

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

  // The overlay's mode: the column shows in title mode once it has icons.
  void setShown(bool shown);

  platform::Sprite* list() const { return list_.get(); }
  const CPManager::IconList& items() const { return items_; }
  double maxY() const { return maxY_; }
  double minY() const { return minY_; }
  double springSpeed() const { return speed_; }
  // The icon under a point in the column's space (null when none).
  IconItem* itemAt(const platform::Point& p) const;

 private:
  void onAdded(platform::Event& e);
  void onResize(app::Payload&);
  void layout();
  void onIcons(const CPManager::IconList& items);
  void update();
  void onDown(platform::Event& e);
  void onMove(platform::Event& e);
  void onUp(platform::Event& e);
  void follow(bool on);
  void onTick(app::Payload& tick);
  void spring(double speed);
  platform::Point local(const platform::Event& e) const;
  void applyVisibility();

  bool setUp_ = false;
  bool shown_ = true;
  std::shared_ptr<platform::Sprite> list_;
  CPManager::IconList items_;
  double maxY_ = 0, minY_ = 0;
  double bgScaleY_ = 1, maskScaleY_ = 1, footerScaleY_ = 1;
  platform::Point pressAt_, last_;
  double pressTime_ = 0;
  std::weak_ptr<IconItem> pressed_;
  platform::Stage* following_ = nullptr;
  double speed_ = 0;
};

}  // namespace ads::ui
