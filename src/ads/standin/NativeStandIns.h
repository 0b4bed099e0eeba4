#pragma once
// Desktop stand-ins for the native ad parts, present only with the "nativeStandIns" setting on:
// an ad extension that loads every ad at once, shows it for a moment and reports as a device's
// would (splash complete, banner size, shown, rewarded, dismissed), the second network, and a
// consent prompt that answers after a moment. They draw nothing; their calls are in the event
// log. Tests use the same fakes directly.
#include <memory>

#include "platform/native/ScriptedComponent.h"
#include "platform/native/ScriptedExtension.h"

namespace ads::standin {

class NativeStandIns {
 public:
  // How long a stand-in full-screen ad stays up, and the splash and consent answers take.
  static constexpr double AD_MS = 1500;
  static constexpr double SPLASH_MS = 1000;
  static constexpr double CONSENT_MS = 300;
  // The banner the stand-in reports, in screen pixels.
  static constexpr int BANNER_W = 1024;
  static constexpr int BANNER_H = 90;

  // Registers the stand-ins once when the setting is on; the services call it before they
  // look their native parts up.
  static void installIfWanted();
  static void reset();

  static std::shared_ptr<platform::ScriptedExtension> makeAdExtension();
  static std::shared_ptr<platform::ScriptedComponent> makeSecondNetwork();
  static std::shared_ptr<platform::ScriptedComponent> makeConsent();
};

}  // namespace ads::standin
