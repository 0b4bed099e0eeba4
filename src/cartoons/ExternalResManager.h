#pragma once
// The remote app-info configuration: waits for the maker's web host (NetworkMonitor), fetches
// the reply, loads the resource file it names, switches the cartoons on, and puts the parents'
// gate in front of the parents' and more-games pages. A host starts it with init; nothing in
// the game does.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DisplayObject.h"
#include "platform/core/Single.h"
#include "platform/core/Value.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class UrlLoader;
}

namespace cartoons {

class ResFile;

class ExternalResManager : public platform::Object {
 public:
  static constexpr const char* CONFIG_PATH =
      "/appinfo/getinfo/?version=2&orien=#ORIEN#&app_id=#APP_ID#&platform=#PLATFORM#&_cache=#CACHE#";
  static constexpr double RETRY_MS = 10000;
  struct Thumb {
    platform::Value entry;  // {id, view, link} as the reply gave it, plus its link
    std::string viewName;
    platform::DisplayObjectPtr view;  // the resource file's child once loaded
  };
  static std::shared_ptr<ExternalResManager> getInstance();
  ~ExternalResManager() override;
  std::string qualifiedName() const override { return "controller::ExternalResManager"; }

  void init(const std::shared_ptr<platform::DisplayObjectContainer>& container);
  const std::string& getRateURL() const { return rate_; }
  const platform::Value& getMovieSetting() const { return movieSetting_; }
  const platform::Value& getMoviesConfig() const { return movies_; }
  const platform::Value& getCoversConfig() const { return covers_; }
  const platform::Value& getAppsConfig() const { return apps_; }
  const platform::Value& getParentMessageConfig() const { return parentMessage_; }
  std::vector<Thumb> getCrossPromoConfig(int limit = 5);
  void showParentCenter();
  void showMoreApps();

  bool isResReady = false;
  int loadStep = 0;
  // The request address with the cache placeholder still open ("" before init).
  const std::string& requestTemplate() const { return request_; }
  const std::shared_ptr<platform::DisplayObjectContainer>& content() const { return content_; }
  const std::shared_ptr<platform::MovieClip>& resRoot() const;
  // The app id as sent: less a leading "air.".
  static std::string appIdFor(const std::string& descriptorId);

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  void onNetworkOK(platform::Event& e);
  void loadConfig();
  void onConfig(platform::Event& e);
  void onLoadError(platform::Event& e);
  void parseConfig(const platform::Value& reply);
  void loadRes();
  void onResProgress(platform::Event& e);
  void onResLoaded(platform::Event& e);
  void onChecked(const platform::Value& args);
  std::weak_ptr<platform::DisplayObjectContainer> container_;
  std::shared_ptr<platform::DisplayObjectContainer> content_;
  std::shared_ptr<platform::UrlLoader> configLoader_;
  std::shared_ptr<ResFile> res_;
  std::string request_;
  std::string rate_, resURL_;
  platform::Value config_ = platform::Value::object();
  platform::Value movieSetting_ = platform::Value::object();
  platform::Value movies_ = platform::Value::array();
  platform::Value covers_ = platform::Value::array();
  platform::Value apps_ = platform::Value::array();
  platform::Value parentMessage_ = platform::Value::object();
  std::vector<Thumb> thumbs_;
  int cpCount = 0;
  bool listening_ = false;
  platform::Timeouts::Id retry_ = 0;
};

}  // namespace cartoons
