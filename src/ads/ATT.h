#pragma once
// The tracking-consent step: on iOS with the consent component present, the start-up waits
// until the prompt has been answered; elsewhere, or without the component, it goes on at once.
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/native/NativeComponent.h"

namespace ads {

class ATT : public platform::Object {
 public:
  static constexpr const char* COMPONENT = "com.zuviland.anes.att.ATTrackingManager";
  // The component's event once the consent question is settled.
  static constexpr const char* OK = "OK";

  static std::shared_ptr<ATT> getInstance();
  static bool isIOS();
  std::string qualifiedName() const override { return "controller::ATT"; }

  // The callback comes once (bind its arguments into it): at once, before this returns,
  // without a prompt, else when "OK" comes.
  void onReady(platform::Callback<> callback);

 private:
  void onOK(platform::Event& e);
  std::shared_ptr<platform::NativeComponent> component_;
  platform::Callback<> callback_;
};

}  // namespace ads
