/*
 * Fetches the house-ad feed, turns it into a list of icons for one consumer, and loads pictures
 * one at a time for whoever asks. start begins the feed request and readFeed builds list_; getCps
 * may come before or after that, since whichever is later delivers the list. Pictures take a
 * separate path: loadIcon queues them, and loadNext works through the queue with a single reused
 * ImageLoader.
 */
#include "ads/CPManager.h"

#include "ads/Endpoints.h"
#include "ads/ui/IconItem.h"
#include "ads/ui/MoreIcon.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/services/SystemFacts.h"
#include "platform/web/Json.h"
#include "platform/web/Url.h"

namespace ads {

using platform::Value;

namespace {
std::string text(const Value& obj, const char* key) {
  return obj.is_object() && obj.contains(key) && obj[key].is_string() ? obj[key].get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<CPManager> CPManager::getInstance() {
  return platform::Single<CPManager>::get();
}

CPManager::~CPManager() {
  if (feed_) feed_->close();
  if (loader_) loader_->close();
}

std::string CPManager::feedUrl(const std::string& appId) {
  const std::string platformName = app::GameData::isAndroid() ? "android" : "ios";
  // The id and the cache-buster are encoded so that a character such as "&" stays inside its own
  // parameter: "a&b" is sent as "a%26b".
  return Endpoints::maker("/appinfo/getUnityInfo/?app_id=" + platform::Url::encodeComponent(appId) +
                          "&platform=" + platformName + "&r=" +
                          platform::Url::encodeComponent(Endpoints::cacheBuster()));
}

void CPManager::start() {
  app_id = platform::SystemFacts::appId();
  feed_ = platform::make<platform::UrlLoader>();
  feed_->maxBytes = Endpoints::SMALL_REPLY_BYTES;
  feed_->addEventListener(platform::Event::COMPLETE, platform::EventListener(this, &CPManager::onFeed));
  feed_->addEventListener(platform::ErrorEvent::IO_ERROR, platform::EventListener(this, &CPManager::onFeedFailed));
  feed_->addEventListener(platform::ErrorEvent::SECURITY_ERROR, platform::EventListener(this, &CPManager::onFeedFailed));
  // An empty host fails from the next frame, like an unreachable network.
  feed_->load(feedUrl(app_id));
}

void CPManager::onFeedFailed(platform::Event&) { app::log(this, "no house-ad feed"); }

void CPManager::onFeed(platform::Event&) { readFeed(feed_->data()); }

void CPManager::readFeed(const std::string& body) {
  auto v = platform::Json::parse(body);
  if (!v || !v->is_object()) {
    app::log(this, "unreadable house-ad feed");
    return;
  }
  const std::string base = text(*v, "baseUrl");
  IconList items;
  const auto& apps = platform::Json::array(*v, "apps");
  for (auto& entry : apps) {
    // Tested before the entry is added, so the list never grows past MAX_APPS.
    if (items.size() == MAX_APPS) {
      app::log(this, "house-ad feed of " + std::to_string(apps.size()) + " apps; the column takes the first " +
                         std::to_string(MAX_APPS));
      break;
    }
    // The parts are joined as they stand, with no slash added: "pics/" and "a.png" give
    // "pics/a.png". A missing field counts as empty text, so the entry still takes a place in the
    // list.
    items.push_back(ui::IconItem::create(base + text(entry, "icon"), text(entry, "link")));
  }
  // The badge picture goes first, so badges are ready as the icons arrive.
  if (!app::GameData::isIOS())
    loadIcon(base + text(*v, "more"),
             PictureCallback::fn(nullptr, [](const std::shared_ptr<platform::BitmapData>& bmp) {
               ui::MoreIcon::onIconLoaded(bmp);
             }));
  // Stored before the consumer is called, so that getCps can hand the same list to a consumer that
  // comes later.
  list_ = std::move(items);
  if (consumer_) consumer_(*list_);
}

void CPManager::getCps(Consumer consumer) {
  // There is room for one consumer: a new one replaces the last. It is kept after this call, so a
  // feed read later is delivered to it as well.
  consumer_ = std::move(consumer);
  if (list_ && consumer_) consumer_(*list_);
}

void CPManager::loadIcon(const std::string& url, PictureCallback callback) {
  queue_.push_back({url, std::move(callback)});
  // While a picture is loading the entry only waits in the queue; onPicture or onPictureFailed
  // will get to it.
  if (!loading_) loadNext();
}

void CPManager::loadNext() {
  if (queue_.empty()) {
    loading_ = false;
    return;
  }
  loading_ = true;
  if (!loader_) {
    loader_ = platform::make<platform::ImageLoader>();
    loader_->addEventListener(platform::Event::COMPLETE, platform::EventListener(this, &CPManager::onPicture));
    loader_->addEventListener(platform::ErrorEvent::IO_ERROR, platform::EventListener(this, &CPManager::onPictureFailed));
    loader_->addEventListener(platform::ErrorEvent::SECURITY_ERROR,
                              platform::EventListener(this, &CPManager::onPictureFailed));
  }
  platform::trace("[ICONLoader] load icon " + platform::clipped(queue_.front().url));
  loader_->load(queue_.front().url);
}

void CPManager::onPicture(platform::Event&) {
  if (queue_.empty()) return;
  auto entry = std::move(queue_.front());
  queue_.pop_front();
  // Runs before loadNext, because the next load reuses the same loader. loading_ is still true
  // here, so a loadIcon call made by the callback only adds to the queue.
  if (entry.callback) entry.callback(loader_->bitmapData());
  loadNext();
}

void CPManager::onPictureFailed(platform::Event&) {
  if (queue_.empty()) return;
  // The entry is dropped without calling its callback, and the queue moves on, so one bad address
  // does not hold up the rest.
  queue_.pop_front();
  loadNext();
}

}  // namespace ads
