/*
 * The work runs as a chain of events: init builds the request and waits for NETWORK_OK, loadConfig
 * fetches the reply, onConfig parses it and calls loadRes, and onResLoaded ties the loaded views
 * to the thumbs. Both loads report failure to onLoadError, which reads loadStep to know which one
 * to repeat, so loadStep has to change before the second load starts. isResReady turns true at the
 * end of the chain, and until then the two page methods show the network monitor instead of the
 * parents' gate.
 */
#include "cartoons/ExternalResManager.h"

#include "ads/CrossPromo.h"
#include "ads/Endpoints.h"
#include "app/GameData.h"
#include "app/Log.h"
#include "cartoons/GameCenter.h"
#include "cartoons/MoviesController.h"
#include "cartoons/NetworkMonitor.h"
#include "cartoons/ParentCenter.h"
#include "cartoons/ParentCheck.h"
#include "cartoons/ResFile.h"
#include "cartoons/ViewParts.h"
#include "platform/core/Log.h"
#include "platform/services/SystemFacts.h"
#include "platform/web/Json.h"
#include "platform/web/ProgressEvent.h"
#include "platform/web/Url.h"
#include "platform/web/UrlLoader.h"

namespace cartoons {

using platform::EventListener;
using platform::Value;

namespace {
// Replaces the first occurrence of the key and leaves the string as it is when the key is absent.
// The inserted value is not searched again.
void replaceOnce(std::string& s, const std::string& key, const std::string& value) {
  auto at = s.find(key);
  if (at != std::string::npos) s.replace(at, key.size(), value);
}

std::string text(const Value& v, const char* key) {
  return v.is_object() && v.contains(key) && v[key].is_string() ? v[key].get<std::string>() : std::string();
}

// A value of the wrong type counts as missing, so callers can loop over or index the result
// unchecked. For example, "apps": {} with an array fallback gives the empty array.
Value field(const Value& v, const char* key, Value fallback) {
  if (!v.is_object() || !v.contains(key) || v[key].type() != fallback.type()) return fallback;
  return v[key];
}

// Gives every entry its link from `info` under its id ("" when the id is not listed).
void addLinks(Value& list, const Value& info) {
  for (auto& entry : list) {
    if (!entry.is_object()) continue;
    // Ids may be strings or numbers. A number is dumped, so 12 becomes "12" and can match a key of
    // `info`; a string is taken directly because dump would put quotes around it.
    std::string id = entry.contains("id") ? (entry["id"].is_string() ? entry["id"].get<std::string>() : entry["id"].dump()) : "";
    std::string link;
    if (info.is_object() && info.contains(id)) link = text(info[id], "link");
    // Written even when nothing was found, so a link the entry brought with it is replaced and
    // later readers can count on the key.
    entry["link"] = link;
  }
}
}  // namespace

std::shared_ptr<ExternalResManager> ExternalResManager::getInstance() {
  return platform::Single<ExternalResManager>::get();
}

// The parent's child list refers to content_ as well, so the sprite has to be taken out of it
// here; dropping the member would leave it on display.
void ExternalResManager::retire() {
  platform::clearTimeout(retry_);
  if (configLoader_) configLoader_->close();
  if (res_) res_->close();
  if (content_ && content_->parent()) content_->parent()->removeChild(content_.get());
}

ExternalResManager::~ExternalResManager() { platform::clearTimeout(retry_); }

std::string ExternalResManager::appIdFor(const std::string& id) {
  // compare clamps to the string's length, so an id shorter than four characters does not match
  // and is returned whole. "air.game.one" becomes "game.one".
  return id.compare(0, 4, "air.") == 0 ? id.substr(4) : id;
}

const std::shared_ptr<platform::MovieClip>& ExternalResManager::resRoot() const {
  // The method returns a reference, so the empty case needs a pointer that outlives the call.
  static const std::shared_ptr<platform::MovieClip> none;
  return res_ ? res_->root() : none;
}

void ExternalResManager::init(const std::shared_ptr<platform::DisplayObjectContainer>& container) {
  if (!container) return;
  container_ = container;
  content_ = platform::make<platform::Sprite>();
  container->addChild(content_);
  loadStep = 1;
  const std::string appId = platform::SystemFacts::appId();
  const std::string orien = platform::SystemFacts::aspectRatio();
  auto monitor = NetworkMonitor::getInstance();
  // The listener is in place before the monitor joins content_ at the end of init, so an event
  // sent while it is being added is still heard.
  monitor->addEventListener(NetworkMonitor::NETWORK_OK, EventListener(this, &ExternalResManager::onNetworkOK));
  listening_ = true;
  // Query values are encoded: the id and the aspect ratio come from settings.
  std::string path = CONFIG_PATH;
  replaceOnce(path, "#APP_ID#", platform::Url::encodeComponent(appIdFor(appId)));
  replaceOnce(path, "#ORIEN#", platform::Url::encodeComponent(orien));
  replaceOnce(path, "#PLATFORM#", app::GameData::isAndroid() ? "android" : "ios");
  request_ = ads::Endpoints::maker(path);
  app::log(this, "config", request_);
  content_->addChild(monitor);
}

void ExternalResManager::onNetworkOK(platform::Event&) {
  // The flag lets one NETWORK_OK through per init; a repeat must not start a second configuration
  // load.
  if (!listening_) return;
  listening_ = false;
  NetworkMonitor::getInstance()->removeEventListener(NetworkMonitor::NETWORK_OK,
                                                     EventListener(this, &ExternalResManager::onNetworkOK));
  loadConfig();
}

void ExternalResManager::loadConfig() {
  // The loader and its listeners are made once and reused by retries. Adding the listeners on each
  // attempt could handle one reply several times.
  if (!configLoader_) {
    configLoader_ = platform::make<platform::UrlLoader>();
    configLoader_->addEventListener(platform::Event::COMPLETE, EventListener(this, &ExternalResManager::onConfig));
    configLoader_->addEventListener(platform::ErrorEvent::IO_ERROR, EventListener(this, &ExternalResManager::onLoadError));
    configLoader_->addEventListener(platform::ErrorEvent::SECURITY_ERROR,
                                    EventListener(this, &ExternalResManager::onLoadError));
  }
  // Works on a copy, so request_ keeps its #CACHE# mark and each attempt asks for a new cache
  // value.
  std::string url = request_;
  replaceOnce(url, "#CACHE#", platform::Url::encodeComponent(ads::Endpoints::cacheBuster()));
  configLoader_->load(url);
}

void ExternalResManager::onLoadError(platform::Event& e) {
  auto* err = dynamic_cast<platform::ErrorEvent*>(&e);
  app::log(this, "load error", err ? err->text : std::string());
  // Drops a retry that is still waiting, so several errors in a row leave one timer. The number of
  // attempts has no limit; they come RETRY_MS (10 seconds) after the latest error.
  platform::clearTimeout(retry_);
  auto life = lifeToken();
  retry_ = platform::setTimeout(RETRY_MS, [this, life] {
    // The timer can fire after the instance is gone, so the token is tested before any member is
    // touched.
    if (life.expired()) return;
    retry_ = 0;
    if (loadStep == 1) loadConfig();
    else loadRes();
  });
}

void ExternalResManager::onConfig(platform::Event&) {
  // Set before the resource load begins, so an error from now on repeats loadRes and not the
  // configuration request.
  loadStep = 2;
  std::string err;
  auto v = platform::Json::parse(configLoader_->data(), &err);
  if (!v || !v->is_object()) {
    // An unreadable reply ends it: no resource file, no cartoons, the pages stay closed.
    app::log(this, "parse error", err.empty() ? std::string("not an object") : err);
    return;
  }
  parseConfig(*v);
  loadRes();
  // The cartoons start without waiting for the resource file. Any status other than the string
  // "on", or none, leaves them off.
  if (text(movieSetting_, "status") == "on")
    MoviesController::getInstance()->load(text(movieSetting_, "asset"), container_.lock(), movies_, movieSetting_);
}

// Every section falls back to an empty value of its type, so a reply with parts missing still
// parses. Links are added before the lists are copied into thumbs_ and config_, since both copies
// need them.
void ExternalResManager::parseConfig(const Value& reply) {
  config_ = reply;
  const Value info = field(reply, "info", Value::object());
  Value thumbs = field(reply, "thumbs", Value::array());
  covers_ = field(reply, "covers", Value::array());
  apps_ = field(reply, "apps", Value::array());
  addLinks(thumbs, info);
  addLinks(covers_, info);
  addLinks(apps_, info);
  rate_ = text(reply, "rate");
  resURL_ = text(reply, "resURL");
  parentMessage_ = field(reply, "parentMessage", Value::object());
  movieSetting_ = field(reply, "movieSetting", Value::object());
  movies_ = field(reply, "movies", Value::array());
  thumbs_.clear();
  // The view stays null until onResLoaded finds the child with this name.
  for (auto& t : thumbs) thumbs_.push_back({t, text(t, "view"), nullptr});
  config_["thumbs"] = thumbs;
  config_["covers"] = covers_;
  config_["apps"] = apps_;
}

void ExternalResManager::loadRes() {
  if (!res_) {
    res_ = platform::make<ResFile>();
    res_->addEventListener(platform::Event::COMPLETE, EventListener(this, &ExternalResManager::onResLoaded));
    res_->addEventListener(platform::ErrorEvent::IO_ERROR, EventListener(this, &ExternalResManager::onLoadError));
    res_->addEventListener(platform::ProgressEvent::PROGRESS, EventListener(this, &ExternalResManager::onResProgress));
  }
  res_->load(resURL_);
}

void ExternalResManager::onResProgress(platform::Event& e) {
  // The cast relies on this handler being registered for PROGRESS alone.
  auto& p = static_cast<platform::ProgressEvent&>(e);
  NetworkMonitor::getInstance()->setProgress(p.bytesLoaded, p.bytesTotal);
}

void ExternalResManager::onResLoaded(platform::Event&) {
  auto& root = res_->root();
  for (auto& t : thumbs_) {
    // Without a root, or without a child of that name, the view is null and the thumb stays in the
    // list, so users of a Thumb must test its view.
    t.view = root ? shared(root->getChildByName(t.viewName)) : nullptr;
    if (!t.view) app::log(this, "no thumb view", t.viewName);
  }
  // Set after the views are bound, and before the promo is started, so code that sees the flag
  // finds the thumbs complete.
  isResReady = true;
  NetworkMonitor::getInstance()->hide();
  auto cp = ads::CrossPromo::getInstance();
  if (cp->isOnStage()) cp->initCrosspromos();
}

// Hands out a window of thumbs that moves on by `limit` with each call and wraps round. With 7
// thumbs and a limit of 5, the first call gives 0 to 4 and the second starts at 5 and gives 5, 6,
// 0, 1, 2. With fewer thumbs than the limit, entries repeat within one result.
std::vector<ExternalResManager::Thumb> ExternalResManager::getCrossPromoConfig(int limit) {
  std::vector<Thumb> out;
  const int n = static_cast<int>(thumbs_.size());
  if (n == 0 || limit <= 0) return out;
  // The product is formed in 64 bits because cpCount keeps growing; the remainder fits an int
  // again.
  const int start = static_cast<int>((static_cast<long long>(cpCount) * limit) % n);
  for (int i = 0; i < limit; ++i) out.push_back(thumbs_[size_t((start + i) % n)]);
  ++cpCount;
  return out;
}

void ExternalResManager::showParentCenter() {
  // The request is not remembered: once the resources are in, the page has to be asked for again.
  if (!isResReady) {
    NetworkMonitor::getInstance()->show();
    return;
  }
  ParentCheck::getInstance()->show(platform::Callback<const Value&>(this, &ExternalResManager::onChecked),
                                   Value::array({"parentCenter"}));
}

void ExternalResManager::showMoreApps() {
  if (!isResReady) {
    NetworkMonitor::getInstance()->show();
    return;
  }
  ParentCheck::getInstance()->show(platform::Callback<const Value&>(this, &ExternalResManager::onChecked),
                                   Value::array({"gameCenter"}));
}

void ExternalResManager::onChecked(const Value& args) {
  // The tag is the first element of the array given to ParentCheck. Anything but "parentCenter",
  // an empty list included, leads to the more-games page.
  const bool parents = args.is_array() && !args.empty() && args[0] == "parentCenter";
  if (parents) ParentCenter::getInstance()->show();
  else GameCenter::getInstance()->show();
}

}  // namespace cartoons
