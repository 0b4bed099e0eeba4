#pragma once
// The remote on/off switch of this app and version, fetched once at start-up on every system
// but iOS and kept in "gpstatus". Nothing in the game reads it; failures change nothing.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/web/UrlLoader.h"

namespace ads {

class GPStatus : public platform::Object {
 public:
  static constexpr const char* SAVE_FILE = "gpstatus";

  static std::shared_ptr<GPStatus> getInstance();
  GPStatus();
  ~GPStatus() override;
  std::string qualifiedName() const override { return "controller::GPStatus"; }

  // Does nothing on iOS.
  void check();
  // The switch on Android, true elsewhere.
  bool isAvaliable() const;
  bool switchOn() const { return on_; }

 private:
  void onLoaded(platform::Event& e);
  void onFailed(platform::Event& e);
  bool on_ = false;
  std::shared_ptr<platform::UrlLoader> loader_;
};

}  // namespace ads
