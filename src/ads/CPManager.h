#pragma once
// The house-ad feed: the icon list of the maker's other apps, fetched once from the maker's
// web host, and a queue that loads their pictures one at a time through one loader. A failed
// or unreadable feed leaves the list unset and the consumer uncalled.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/BitmapData.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/web/ImageLoader.h"
#include "platform/web/UrlLoader.h"

namespace ads {

namespace ui {
class IconItem;
}

class CPManager : public platform::Object {
 public:
  using IconList = std::vector<std::shared_ptr<ui::IconItem>>;
  using Consumer = platform::Callback<const IconList&>;
  using PictureCallback = platform::Callback<const std::shared_ptr<platform::BitmapData>&>;

  // A column shows a handful of icons at once; a feed longer than this is cut, with a trace.
  static constexpr size_t MAX_APPS = 50;
  static std::shared_ptr<CPManager> getInstance();
  ~CPManager() override;
  std::string qualifiedName() const override { return "controller::CPManager"; }

  // Reads the app id and asks for the feed.
  void start();
  // The one consumer (a later call replaces it); called at once when the list is there.
  void getCps(Consumer consumer);
  // Reads a feed answer: the items, the badge picture queued off iOS, then the consumer.
  void readFeed(const std::string& text);
  // Queues a picture; loading starts when the queue was empty.
  void loadIcon(const std::string& url, PictureCallback callback);

  std::string app_id;
  const std::optional<IconList>& list() const { return list_; }
  size_t queued() const { return queue_.size(); }
  // The feed request's address for this app and platform (cache-buster included).
  static std::string feedUrl(const std::string& appId);

 private:
  void onFeed(platform::Event& e);
  void onFeedFailed(platform::Event& e);
  void loadNext();
  void onPicture(platform::Event& e);
  void onPictureFailed(platform::Event& e);

  struct Entry {
    std::string url;
    PictureCallback callback;
  };
  std::optional<IconList> list_;
  Consumer consumer_;
  std::deque<Entry> queue_;
  bool loading_ = false;
  std::shared_ptr<platform::UrlLoader> feed_;
  std::shared_ptr<platform::ImageLoader> loader_;
};

}  // namespace ads
