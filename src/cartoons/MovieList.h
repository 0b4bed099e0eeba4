#pragma once
// The cartoon list screen: the films in pages of `limit` with a tab per page, scrolled by a
// SlideCtrller that hands it press and release points to recognise taps.
#include <memory>
#include <vector>

#include "cartoons/SlideCtrller.h"
#include "platform/core/DisplayObject.h"

namespace cartoons {

class MovieList : public platform::EventDispatcher, public ISlideClient {
 public:
  static constexpr uint32_t TAB_ON = 0xED80AD;
  static constexpr uint32_t TAB_OFF = 0xCCCCCC;
  static constexpr double TAP_DISTANCE = 50;
  static std::shared_ptr<MovieList> getInstance();
  std::string qualifiedName() const override { return "controller::MovieList"; }
  void init(const std::shared_ptr<platform::DisplayObjectContainer>& view,
            const std::shared_ptr<platform::DisplayObjectContainer>& container);
  void layout(double w, double h);
  void show();
  void hide();
  void handleSlideTouch(const platform::Point& start, const platform::Point& end) override;

  int currentPage() const { return page_; }
  int pageCount() const { return int(pages_.size()); }
  const std::vector<std::shared_ptr<platform::Sprite>>& pages() const { return pages_; }
  const std::shared_ptr<platform::DisplayObjectContainer>& view() const { return view_; }
  SlideCtrller* scroller() const { return slide_.get(); }

 private:
  void onBack(platform::Event&);
  void selectPage(int i);
  std::shared_ptr<platform::DisplayObjectContainer> view_;
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  std::vector<std::shared_ptr<platform::Sprite>> pages_;
  std::shared_ptr<SlideCtrller> slide_;
  int page_ = 0;
  int limit_ = 1;
};

}  // namespace cartoons
