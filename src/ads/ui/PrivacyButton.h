#pragma once
// The privacy button of the title screen: it shows its language's frame, and a plain click
// opens the privacy page of that language in the browser.
#include "platform/timeline/MovieClip.h"

namespace ads::ui {

class PrivacyButton : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::PrivacyButton";
  static constexpr const char* PAGE_EN = "/app_privacy_en_20220728.html";
  static constexpr const char* PAGE_ZH = "/app_privacy_google_zh20220728.html";

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }
  // The page for a language (1 English, 2 and 3 Chinese), on the maker's web host.
  static std::string pageFor(int lang);

 private:
  void onAdded(platform::Event& e);
  void onClick(platform::Event& e);
};

}  // namespace ads::ui
