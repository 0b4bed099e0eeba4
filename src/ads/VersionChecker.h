#pragma once
// The store version check (iOS only): looks the app up on the store and keeps whether the
// running version is live there ("ava_check" remembers it across launches), and offers an
// update in a native alert, once, when the store has a newer version and the title is up.
// Off iOS the version counts as available from the start.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/web/UrlLoader.h"

namespace ads {

class VersionChecker : public platform::Object {
 public:
  static constexpr const char* SAVE_FILE = "ava_check";

  struct Texts {
    std::string title, message, yes, cancel;
  };

  static std::shared_ptr<VersionChecker> getInstance();
  static bool isIOS();
  // The alert texts for a system language ("zh-cn" Simplified, else "zh-tw" Traditional, else
  // English).
  static Texts textsFor(const std::string& systemLanguage);
  // Whether the store's version is newer than the running one.
  static bool isNewer(const std::string& running, const std::string& store);

  VersionChecker();
  ~VersionChecker() override;
  std::string qualifiedName() const override { return "apps::VersionChecker"; }

  // Does nothing except on iOS, and nothing on a second call. Throws std::invalid_argument for
  // an id that is not ten or more digits.
  void start(const std::string& storeId);
  bool isAvaliable() const { return available_; }
  // The first call allows the offer (and shows it when a newer version is known already).
  void startShowHint();

  bool started() const { return started_; }
  bool hasNewVersion() const { return hasNew_; }
  bool offerShown() const { return offerShown_; }
  const Texts& texts() const { return texts_; }
  bool traceOn = true;

 private:
  void onLoaded(platform::Event& e);
  void onFailed(platform::Event& e);
  void readAnswer(const std::string& text);
  void showOffer();
  void onUpdate();
  void t(const std::string& message) const;

  Texts texts_;
  bool started_ = false;
  bool available_ = true;
  std::string version_;
  std::string storeId_;
  bool hasNew_ = false;
  bool allowed_ = false;
  bool offerShown_ = false;
  std::shared_ptr<platform::UrlLoader> loader_;
};

}  // namespace ads
