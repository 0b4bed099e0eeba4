#pragma once
// A native alert dialog with up to two buttons, through an optional component whose class name
// is the "alertComponent" setting. The component gets six values: title, message, yes label,
// a yes token, cancel label and a cancel token (null without a cancel button); a tap
// closes the dialog and the component sends CLOSED {button: token}, which calls that button's
// callback. Without the component nothing shows and no callback is ever called.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/native/NativeComponent.h"

namespace ads {

class CAlert : public platform::Object {
 public:
  static constexpr const char* CLOSED = "alertClosed";

  static std::shared_ptr<CAlert> getInstance();
  CAlert();
  ~CAlert() override;
  std::string qualifiedName() const override { return "apps::CAlert"; }

  bool present() const { return component_ != nullptr; }
  void showAlert(const std::string& title, const std::string& message, const std::string& yesLabel = "OK",
                 platform::Callback<> yes = {}, const std::optional<std::string>& cancelLabel = std::nullopt,
                 platform::Callback<> cancel = {});

 private:
  void onClosed(platform::Event& e);
  std::shared_ptr<platform::NativeComponent> component_;
  int next_ = 1;
  std::map<std::string, platform::Callback<>> pending_;
};

}  // namespace ads
